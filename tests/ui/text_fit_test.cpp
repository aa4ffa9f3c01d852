/*
 * Checks how text_fit widens controls too narrow for their text. Each test places controls by
 * hand, reads the needed width with LargeurTexte, runs ElargirPourLesTextes on the window and
 * compares geometries. Needed widths depend on the font, so they are measured, and assertions
 * confirm the intended case. Expected positions keep 2 pixels between neighbours and 8 before a
 * container's right edge.
 */
#include "platform/text_fit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A fixed 300-pixel window with, on one row, a label placed at x = 10 and
// 20 pixels wide, then a field at `xChamp`, 60 pixels wide.
struct Rangee {
    explicit Rangee(int xChamp, const QString& texte = QStringLiteral("A label far longer than its place")) {
        fenetre.setFixedSize(300, 100);
        label = new QLabel(texte, &fenetre);
        label->setGeometry(10, 10, 20, 20);
        champ = new QLineEdit(&fenetre);
        champ->setGeometry(xChamp, 10, 60, 20);
        // Measured once, with the default alignment; a test that changes the label afterwards
        // measures again.
        besoin = text_fit::LargeurTexte(*label);
    }
    QWidget fenetre;
    QLabel* label;
    QLineEdit* champ;
    int besoin;
};

TEST(TextFitTest, ALabelTakesTheFreeRoomBeforeTheNextControlOnItsRow) {
    Rangee r(230);
    ASSERT_GT(r.besoin, 20);
    ASSERT_LT(10 + r.besoin, 228) << "the text fits before the field";
    text_fit::ElargirPourLesTextes(r.fenetre);
    EXPECT_EQ(r.label->geometry(), QRect(10, 10, r.besoin, 20));
    EXPECT_EQ(r.champ->geometry(), QRect(230, 10, 60, 20));
    EXPECT_EQ(r.fenetre.width(), 300);
}

TEST(TextFitTest, ALabelAlignedToTheRightGrowsToTheLeftUpToTheControlBeforeIt) {
    Rangee r(200, QStringLiteral("Long text"));
    r.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    r.label->setGeometry(150, 10, 20, 20);
    r.champ->setGeometry(10, 10, 90, 20);
    const int besoin = text_fit::LargeurTexte(*r.label);
    ASSERT_GT(besoin, 20);
    // The right edge stays at 150 + 20 = 170; the field ends at 100, plus the gap 102, which
    // leaves 68 pixels to grow into.
    ASSERT_LT(besoin, 170 - 102) << "the text fits after the field";
    text_fit::ElargirPourLesTextes(r.fenetre);
    EXPECT_EQ(r.label->geometry(), QRect(170 - besoin, 10, besoin, 20));
}

TEST(TextFitTest, WhatTheRowLacksMovesTheControlsAfterTheLabelAndWidensTheWindow) {
    Rangee r(40);
    // The field ends at 100, so only 12 pixels are spare beyond the 8-pixel margin; a larger shift
    // has to widen the window.
    r.fenetre.setFixedSize(120, 100);
    // A control on another row stays.
    auto* dessous = new QCheckBox(QStringLiteral("x"), &r.fenetre);
    dessous->setGeometry(40, 50, 40, 20);
    text_fit::ElargirPourLesTextes(r.fenetre);
    // The first of its row keeps its left edge and grows to the field; the
    // field moves by the rest.
    const QRect l = r.label->geometry();
    EXPECT_EQ(l, QRect(10, 10, r.besoin, 20));
    // QRect::right() is x + width - 1, hence the + 1. With a need of 200 the field moves to 212
    // and ends at 272, and the window becomes 280 wide.
    EXPECT_EQ(r.champ->x(), l.right() + 1 + 2);
    EXPECT_EQ(dessous->x(), 40);
    EXPECT_EQ(r.fenetre.width(), r.champ->geometry().right() + 1 + 8);
    EXPECT_EQ(r.fenetre.minimumWidth(), r.fenetre.maximumWidth()) << "a fixed window stays fixed";
}

TEST(TextFitTest, ACheckBoxAloneOnItsRowWidensTheContainersItWouldPass) {
    QWidget fenetre;
    fenetre.resize(100, 100);
    auto* cadre = new QWidget(&fenetre);
    cadre->setGeometry(5, 5, 90, 90);
    auto* boite = new QCheckBox(QStringLiteral("A check box far longer than its window"), cadre);
    boite->setGeometry(10, 10, 20, 20);
    const int besoin = text_fit::LargeurTexte(*boite);
    // Wider than both containers, so both must grow: a need of 250 gives the inner one 10 + 250 +
    // 8 = 268 and the window 5 + 268 + 8 = 281.
    ASSERT_GT(besoin, 100);
    text_fit::ElargirPourLesTextes(fenetre);
    EXPECT_EQ(boite->geometry(), QRect(10, 10, besoin, 20));
    EXPECT_EQ(cadre->width(), 10 + besoin + 8);
    EXPECT_EQ(fenetre.width(), 5 + cadre->width() + 8);
}

// A list box needs what the box itself asks for to show its widest item,
// and takes it like any other text; one the user types in is left alone.
TEST(TextFitTest, AListBoxWidensToItsWidestItem) {
    QWidget fenetre;
    fenetre.setFixedSize(300, 100);
    auto* liste = new QComboBox(&fenetre);
    liste->addItems({QStringLiteral("Short"), QStringLiteral("A far longer item than the box"), QStringLiteral("Mid")});
    liste->setGeometry(10, 10, 60, 20);
    QComboBox mesure;
    // Makes the size hint follow the items; holding just the longest one, this box gives a lower
    // bound for the list's need.
    mesure.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    mesure.addItems({QStringLiteral("A far longer item than the box")});
    const int besoin = text_fit::LargeurTexte(*liste);
    EXPECT_GE(besoin, mesure.sizeHint().width());
    ASSERT_LT(10 + besoin, 300 - 8) << "the item fits in the window";
    text_fit::ElargirPourLesTextes(fenetre);
    EXPECT_EQ(liste->geometry(), QRect(10, 10, besoin, 20));

    liste->setEditable(true);
    EXPECT_EQ(text_fit::LargeurTexte(*liste), 0);
    EXPECT_EQ(text_fit::LargeurTexte(QComboBox()), 0);
}

TEST(TextFitTest, ControlsInALayoutAndTextsThatFitAreLeftAlone) {
    QWidget fenetre;
    auto* agencement = new QHBoxLayout(&fenetre);
    auto* label = new QLabel(QStringLiteral("A label in a layout"));
    agencement->addWidget(label);
    // Set after the layout took the label, in a window that is never shown, so this too narrow
    // width stays unless the call below changes it.
    label->setGeometry(0, 0, 10, 10);
    text_fit::ElargirPourLesTextes(fenetre);
    EXPECT_EQ(label->width(), 10);

    Rangee r(230, QStringLiteral("A"));
    // Wider than one letter needs: the label must not shrink to its text either.
    r.label->resize(200, 20);
    text_fit::ElargirPourLesTextes(r.fenetre);
    EXPECT_EQ(r.label->geometry(), QRect(10, 10, 200, 20));
}

} // namespace
