#!/usr/bin/env python3
"""Finds shared variables that only half work.

A module-level variable (the `inline` and `extern` variables of the state headers
`*/state_*.h`, and the `inline` variables of any other header that declares one at
namespace level) is a setting or a flag that one place writes and another reads.
When no program code reads it, what is written goes nowhere; when no program code
writes it, whatever reads it only ever sees its start value. Both usually mean that
one setting got two names.

The check lists each such variable, with the uses it found, and fails unless the
variable stands in scripts/state-vars-allowed.txt with the reason it may stay so
for now (the subsystem, not built yet, that will read or write it). The tests and
the benchmarks do not count as readers or writers.

It also fails when one namespace's variable is declared in two headers: the program
then keeps a single definition of the name, whatever type each header gave it.

A use counts as a write when the name (with an index or a field after it) is
assigned, incremented, cleared, filled, passed by address, handed to one of the
in-place helpers below, or given as a template argument; every other use counts as a read. A use the script cannot
tell apart counts as both, so the check errs towards silence, never towards a
false alarm.

Usage: scripts/check-state-vars.py [--list]   (--list prints every finding, allowed or not)
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ALLOWED_FILE = os.path.join(ROOT, "scripts", "state-vars-allowed.txt")
SKIPPED_DIRS = {"tests", "bench", "build", ".git", "resources", "packaging", "docs", "scripts"}

# Helpers that change the variable handed to them (by reference).
MUTATORS = r"(?:Inverser|Basculer|OptionFusion|std::swap|std::exchange|qSwap|Garder|Retenir|Liberer|LibererChemin)"
# Methods that change the object they are called on.
MUTATING_METHODS = (r"(?:store|exchange|fetch_add|fetch_sub|clear|reset|resize|assign|push_back|emplace_back|"
                    r"append|prepend|insert|erase|remove|removeAt|fill|swap|setX|setY|setWidth|setHeight|"
                    r"setRect|emplace|pop_back|load_from|Liberer|Clear|Reset|Fill|release|detach|squeeze|"
                    r"replace|truncate|chop|setPath|moveTo|lineTo|addPath|addRect|addEllipse|"
                    r"closeSubpath|cubicTo|Dispose|fill_n|Translate|Rotate|Scale|Multiply|translate|rotate|"
                    r"scale|setMatrix|Begin|End|operator=)")

# Methods that only look at the object.
LOOKING_METHODS = (r"(?:load|size|empty|isEmpty|isNull|count|at|value|contains|front|back|begin|end|cbegin|cend|"
                   r"data|constData|width|height|x|y|isValid|toQPainterPath|boundingRect|get|length|first|last|"
                   r"toString|toInt|toDouble|toStdString|left|top|right|bottom|center|rgb|rgba|red|green|blue|"
                   r"alpha|pixel|pixelColor|format|bits|constBits|bytesPerLine|map|mapRect|inverted|m11|m12|"
                   r"m21|m22|dx|dy|isIdentity|elementCount|elementAt|currentPosition|toFillPolygon|"
                   r"startsWith|endsWith|indexOf|mid|arg|trimmed|toLower|toUpper|GetBounds|IsVisible|"
                   r"operator bool)")


def source_files():
    for dirpath, dirnames, filenames in os.walk(ROOT):
        rel = os.path.relpath(dirpath, ROOT)
        top = rel.split(os.sep)[0]
        if top in SKIPPED_DIRS or top.startswith("build"):
            dirnames[:] = []
            continue
        for f in filenames:
            if f.endswith((".h", ".cpp")):
                yield os.path.join(dirpath, f)


def strip_comments_and_strings(text):
    """Blanks comments and string literals, keeping the line structure."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c == '"' or (c == "'" and not (i > 0 and (text[i - 1].isalnum()))):
            # A digit separator (1'000) is no character literal.
            q = c
            j = i + 1
            while j < n and text[j] != q:
                j += 2 if text[j] == "\\" else 1
            out.append(q + q)
            i = j + 1
        elif c == "R" and text.startswith('R"', i) and not (i > 0 and (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = ")" + m.group(1) + '"'
            j = text.find(end, i)
            j = n if j < 0 else j + len(end)
            out.append('""' + "\n" * text.count("\n", i, j))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


DECL_LINE = re.compile(r"^(?:inline|extern)\s+(?!constexpr\b|const\b)([^;(]*?);", re.M)


def is_storage(path):
    """A state header's storage file (state_x.cpp beside state_x.h) only
    defines the variables that the header declares extern: no use."""
    base = os.path.basename(path)
    return base.startswith("state_") and base.endswith(".cpp")


def declared_names(text):
    """(name, line) of each namespace-level inline variable declared in text."""
    found = []
    for m in DECL_LINE.finditer(text):
        body = m.group(1)
        line = text.count("\n", 0, m.start()) + 1
        # Split "Type A = 1, B{2}, C" into its declarators: blank the template
        # arguments and braces first so that their commas do not split.
        depth = 0
        flat = []
        for ch in body:
            if ch in "<{[":
                depth += 1
            elif ch in ">}]":
                depth -= 1
            flat.append("," if ch == "," and depth == 0 else ("\x00" if ch == "," else ch))
        parts = "".join(flat).split(",")
        first = True
        for p in parts:
            p = re.sub(r"\{.*", "", p.split("=")[0]).strip()
            p = re.sub(r"\[.*", "", p).strip()
            name = re.findall(r"([A-Za-z_][A-Za-z0-9_]*)\s*$", p)
            if name and (not first or len(p.split()) >= 2 or "::" in p or ">" in p):
                found.append((name[0], line))
            first = False
    return found


NAMESPACE_TOKEN = re.compile(r"\bnamespace\s+([A-Za-z_][A-Za-z0-9_:]*)\s*\{|\bnamespace\s*\{|[{}]")


def namespaces_by_line(text):
    """The innermost namespace open at the start of each line of text (comments
    and strings blanked), indexed from 1; "" outside any."""
    stack, by_line = [], [""]
    for line_text in text.split("\n"):
        by_line.append(next((n for n in reversed(stack) if n is not None), ""))
        for m in NAMESPACE_TOKEN.finditer(line_text):
            if m.group(0).startswith("namespace"):
                stack.append(m.group(1) or "(anonymous)")
            elif m.group(0) == "{":
                stack.append(None)
            elif stack:
                stack.pop()
    return by_line


def headers_with_variables(texts):
    for path, text in texts.items():
        if not path.endswith(".h"):
            continue
        base = os.path.basename(path)
        if base.startswith("state_") or DECL_LINE.search(text):
            yield path


REF_PARAM = re.compile(r"(?<!const )(?<![&\w])(?:[A-Za-z_][\w:]*(?:<[^<>()]*>)?)\s*&(?!&)\s*[A-Za-z_]?\w*\s*(?:[,)=]|$)")
FUNC_DEF = re.compile(r"([A-Za-z_]\w*)\s*\(([^()]*(?:\([^()]*\)[^()]*)*)\)\s*(?:const\s*)?(?:noexcept\s*)?(?:->\s*[\w:<>]+\s*)?[{;]")


def reference_takers(texts):
    """Names of the functions that take a parameter by non-const reference:
    a variable handed to one of them may be changed there."""
    names = set()
    for text in texts.values():
        for m in FUNC_DEF.finditer(text):
            params = m.group(2)
            for param in params.split(","):
                param = param.strip()
                if "&" in param and "&&" not in param and not re.match(r"const\b", param) and REF_PARAM.search(param + ")"):
                    names.add(m.group(1))
                    break
    # Lambdas stored under a name: auto Nom = [..](vb::Bool16& v) {...}.
    for text in texts.values():
        for m in re.finditer(r"(?:auto|const auto)\s+([A-Za-z_]\w*)\s*=\s*\[[^\]]*\]\s*\(([^()]*)\)", text):
            if any("&" in p and "&&" not in p and not p.strip().startswith("const") for p in m.group(2).split(",")):
                names.add(m.group(1))
    return names


def enclosing_call(text, pos):
    """The name of the function whose argument list holds pos, or None."""
    depth = 0
    i = pos - 1
    limit = max(0, pos - 600)
    while i >= limit:
        c = text[i]
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                m = re.search(r"([A-Za-z_]\w*)\s*$", text[max(0, i - 80):i])
                return m.group(1) if m else None
            depth -= 1
        elif c in ";{}" and depth == 0:
            return None
        i -= 1
    return None


TAKERS = set()


def classify(text, name):
    """Counts the reads and writes of name in a comment-free source text."""
    reads = writes = 0
    pattern = re.compile(r"(?<![A-Za-z0-9_])" + re.escape(name) + r"(?![A-Za-z0-9_])")
    for m in pattern.finditer(text):
        before = text[max(0, m.start() - 80):m.start()]
        # The declaration itself (its start value is no write); a one-line
        # inline function's body is a use.
        line_start = text.rfind("\n", 0, m.start()) + 1
        if re.match(r"\s*(inline|extern)\b[^({]*$", text[line_start:m.start()]):
            continue
        # A field of a record or a member of another namespace or class.
        if re.search(r"(\.|->)\s*$", before):
            continue
        q = re.search(r"([A-Za-z_][A-Za-z0-9_]*)\s*::\s*$", before)
        if q and q.group(1) not in ("mod_Declaration", "D", "d", "Decl"):
            continue
        after = text[m.end():m.end() + 200]
        # Skip the index or field chain after the name.
        rest = after
        while True:
            s = rest.lstrip()
            if s.startswith("["):
                depth, k = 0, 0
                for k, ch in enumerate(s):
                    depth += ch == "["
                    depth -= ch == "]"
                    if depth == 0:
                        break
                rest = s[k + 1:]
            elif re.match(r"(\.|->)\s*[A-Za-z_]\w*(?!\s*\()", s) and not re.match(
                    r"(\.|->)\s*[A-Za-z_]\w*\s*\(", s):
                rest = re.sub(r"^(\.|->)\s*[A-Za-z_]\w*", "", s)
            else:
                break
        s = rest.lstrip()
        prefix = before.rstrip()
        if re.match(r"(=(?!=)|\+=|-=|\*=|/=|\|=|&=|\^=|<<=|>>=|\+\+|--)", s) or re.search(r"(\+\+|--)\s*(D::|mod_Declaration::)?$", prefix):
            writes += 1
            if re.match(r"(\+=|-=|\*=|/=|\|=|&=|\^=|\+\+|--)", s):
                reads += 1
            continue
        if re.match(r"(\.|->)\s*" + MUTATING_METHODS + r"\s*\(", s):
            writes += 1
            continue
        # Any other method may change the object (a painter draws, a path grows):
        # both, unless it is one that only looks.
        if re.match(r"(\.|->)\s*[A-Za-z_]\w*\s*\(", s) and not re.match(r"(\.|->)\s*" + LOOKING_METHODS + r"\s*\(", s):
            reads += 1
            writes += 1
            continue
        if re.search(r"&\s*(D::|mod_Declaration::)?$", prefix) and not re.search(r"&&\s*(D::|mod_Declaration::)?$", prefix):
            reads += 1
            writes += 1
            continue
        if re.search(MUTATORS + r"\s*\(\s*(D::|mod_Declaration::)?$", prefix) or re.search(
                MUTATORS + r"\s*\([^()]*,\s*(D::|mod_Declaration::)?$", prefix):
            reads += 1
            writes += 1
            continue
        # A whole argument of a function that takes a reference.
        if re.match(r"\s*[,)]", s) and re.search(r"[(,]\s*(D::|mod_Declaration::)?$", prefix) and \
                enclosing_call(text, m.start()) in TAKERS:
            reads += 1
            writes += 1
            continue
        # A template argument (Stocker<D::NiveauDetail>): the template may
        # take it by reference and write it.
        if re.match(r"\s*[>,]", s) and (re.search(r"<\s*(D::|mod_Declaration::)?$", prefix) or
                                         re.search(r"<[^<>();]*,\s*(D::|mod_Declaration::)?$", prefix)):
            reads += 1
            writes += 1
            continue
        if re.search(r"std::tie\s*\([^()]*$", prefix):
            writes += 1
            continue
        # Bound to a non-const reference (auto& liste = D::X), a lambda
        # capture, or assigned through a cast: both.
        if re.search(r"\[[^\]]*&\s*$", prefix) or re.match(r"\s*\)\s*=(?!=)", s) or re.search(
                r"(?<!const )\b[\w:<>]+\s*&\s*\w+\s*=\s*(D::|mod_Declaration::)?$", prefix):
            reads += 1
            writes += 1
            continue
        reads += 1
    return reads, writes


def load_allowed():
    allowed = {}
    if not os.path.exists(ALLOWED_FILE):
        return allowed
    with open(ALLOWED_FILE, encoding="utf-8") as f:
        for raw in f:
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            name, _, reason = line.partition(" ")
            allowed[name] = reason.strip()
    return allowed


def main():
    show_all = "--list" in sys.argv[1:]
    texts = {}
    for path in source_files():
        with open(path, encoding="utf-8", errors="replace") as f:
            texts[path] = strip_comments_and_strings(f.read())

    TAKERS.update(reference_takers(texts))
    declared = {}
    places = {}
    for path in headers_with_variables(texts):
        namespaces = namespaces_by_line(texts[path])
        for name, line in declared_names(texts[path]):
            declared.setdefault(name, (os.path.relpath(path, ROOT), line))
            places.setdefault((namespaces[line], name), []).append(f"{os.path.relpath(path, ROOT)}:{line}")
    # A variable declared in two headers is two definitions of one name: the
    # program keeps one of them, whatever type each of its users was given.
    twice = {key: where for key, where in places.items() if len(where) > 1}
    for (namespace, name), where in sorted(twice.items()):
        print(f"state-vars: {namespace}::{name} is declared more than once ({', '.join(where)}): declare it once")

    findings = []
    for name, (where, line) in sorted(declared.items()):
        reads = writes = 0
        for path, text in texts.items():
            if name not in text or is_storage(path):
                continue
            r, w = classify(text, name)
            reads += r
            writes += w
        if writes == 0 and reads == 0:
            findings.append((name, where, line, "declared but never used"))
        elif reads <= 0:
            findings.append((name, where, line, "written but never read"))
        elif writes == 0:
            findings.append((name, where, line, "read but never written"))

    allowed = load_allowed()
    failures = 0
    for name, where, line, what in findings:
        reason = allowed.get(name)
        if reason:
            if show_all:
                print(f"state-vars: allowed: {name} ({where}:{line}) {what}: {reason}")
            continue
        failures += 1
        print(f"state-vars: {where}:{line}: {name} is {what} outside the tests")
    stale = sorted(set(allowed) - {f[0] for f in findings})
    for name in stale:
        failures += 1
        print(f"state-vars: {name} is allowed in {os.path.relpath(ALLOWED_FILE, ROOT)} but is now both read and "
              f"written (or gone): take it off the list")
    print(f"state-vars: {len(declared)} shared variables, {len(findings)} half used, "
          f"{len(findings) - failures if failures <= len(findings) else 0} allowed")
    failures += len(twice)
    if failures:
        print(f"state-vars: {failures} finding(s): fold the variable into the one that does the other half, "
              f"remove it, or allow it with the subsystem that will use it")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
