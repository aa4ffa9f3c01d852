// The program's style gives the tool bars the extension arrows Qt's own
// style gives, picture for picture, in both writing directions.
#include "platform/tool_bar_style.h"

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Compares two icons at each size of the expected one, in three modes. The first check stops the
// helper when the expected icon is empty, since two empty icons would agree and prove nothing; it
// ends this call only, and the test goes on.
void ExpectSameIcon(const QIcon& attendue, const QIcon& obtenue, const char* cas) {
    ASSERT_FALSE(attendue.availableSizes().isEmpty()) << cas;
    EXPECT_EQ(obtenue.availableSizes(), attendue.availableSizes()) << cas;
    for (const QSize taille : attendue.availableSizes())
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
            EXPECT_EQ(obtenue.pixmap(taille, mode).toImage(), attendue.pixmap(taille, mode).toImage())
                << cas << " " << taille.width() << "x" << taille.height() << " mode " << int(mode);
}

TEST(ToolBarStyleTest, TheExtensionArrowsAreQtsOwnInBothDirections) {
    for (const char* cle : {"fusion", "windows"}) {
        // The factory gives null for a style it does not know, and otherwise an object the caller
        // must delete.
        std::unique_ptr<QStyle> qt(QStyleFactory::create(QString::fromLatin1(cle)));
        ASSERT_NE(qt, nullptr) << cle;
        qb::ToolBarStyle style(QString::fromLatin1(cle));
        for (const QStyle::StandardPixmap fleche :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
            for (const Qt::LayoutDirection sens : {Qt::LeftToRight, Qt::RightToLeft}) {
                QStyleOption option;
                option.direction = sens;
                // In the right-to-left round the application itself is still left-to-right, so
                // this also shows that the option's direction wins over the application's.
                ExpectSameIcon(qt->standardIcon(fleche, &option), style.standardIcon(fleche, &option), cle);
                // Without an option the application's direction counts.
                QApplication::setLayoutDirection(sens);
                ExpectSameIcon(qt->standardIcon(fleche), style.standardIcon(fleche), cle);
                // The direction belongs to the whole application; it is put back so that the next
                // round and later tests start from left-to-right.
                QApplication::setLayoutDirection(Qt::LeftToRight);
            }
        }
        // The other pictures are the base style's.
        ExpectSameIcon(qt->standardIcon(QStyle::SP_DialogOkButton), style.standardIcon(QStyle::SP_DialogOkButton),
                       cle);
        EXPECT_EQ(style.standardPalette(), qt->standardPalette()) << cle;
    }
}

} // namespace
