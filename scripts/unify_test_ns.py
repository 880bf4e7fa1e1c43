#!/usr/bin/env python3
"""Moves every test, test helper, fuzz entry and benchmark into stackshot::test.

    scripts/unify_test_ns.py [--root DIR] [--check] [--no-format] [FILE...]

Runs on the C++ files under tests/ and bench/ (or the FILEs given) of the tree
at --root (default: the tree holding this script) and rewrites them in place;
--check rewrites nothing and exits 1 when a file would change. Running it again
on its own output changes nothing, so it can be rerun whenever new tests arrive
in one of the older namespaces.

What it does to a file:
  - a top-level block in a product namespace (engine, engine::gl, stackshot::app,
    ...) or in a namespace of the tests' own (engine::test, stackshot::testing,
    physicstest, ...) becomes a stackshot::test block; for each product namespace
    the block sat in, the block opens with `using namespace <it>;`, which keeps
    what the code named unqualified reachable;
  - code at file scope is wrapped in a stackshot::test block, except what must
    stay global: the replaced operator new/delete (with what they use above
    them), extern "C" entries, main() (which gets `using namespace
    stackshot::test;` instead) and BENCHMARK_MAIN();
  - explicit specialisations, PrintTo and operator overloads for product types
    stay in their product namespace, where the templates and argument-dependent
    lookup look for them, and so do forward declarations of product classes;
  - helpers are named test::X: references through the older test namespaces
    (engine::test::X, stackshot::testing::X, physicstest::X, fuzz::X, ...) and
    testing::X for the helpers' own names (not GoogleTest's testing::Test,
    testing::Values, ...) are rewritten; outside stackshot they read
    stackshot::test::X. Using-declarations made redundant by the move go;
  - strings naming a moved type in full ("engine::(anonymous namespace)::Probe",
    as a log line prints it) follow the new name;
  - continuation lines aligned to a bracket that a rename moved are realigned,
    and where the tree has a .clang-format the lines the script wrote are laid
    out by it (clang-format-14, as scripts/format.sh runs it; $CLANG_FORMAT picks
    another, --no-format none), the rest of each file is left as it was.

Product namespaces are read from engine/, game/ and apps/; the tests' own are
every other namespace the test files open, plus the ones the tests used before
the move, so the script also handles files it has never seen.
"""

import argparse
import pathlib
import re
import sys

TARGET = "stackshot::test"
# Namespaces the tests opened before they were unified: references through them
# are rewritten even where no file opens them any more.
LEGACY_TEST_NAMESPACES = {
    "engine::test", "engine::physicstest", "engine::uitest", "stackshot::testing",
    "stackshot::stickmantest", "stackshot::runnertest", "stackshot::fuzz",
}
PRODUCT_ROOTS = ("engine", "game", "apps")
TEST_ROOTS = ("tests", "bench")
SOURCE_SUFFIXES = (".cpp", ".cc", ".h", ".hpp")
# The prefixes of product namespaces this script rewrites; any other top-level
# namespace (std, testing, a C library's) is left as it is.
OWN_ROOT_NAMESPACES = ("engine", "stackshot")
GTEST_INCLUDE_DIRS = ("/usr/include/gtest", "/usr/include/gmock")


# ---------------------------------------------------------------- lexing ----

class Tok:
    __slots__ = ("kind", "text", "start", "end")

    def __init__(self, kind, text, start, end):
        self.kind, self.text, self.start, self.end = kind, text, start, end

    def __repr__(self):
        return f"{self.kind}:{self.text!r}"


_IDENT = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")
_NUMBER = re.compile(r"\.?[0-9](?:[0-9A-Za-z_.]|'[0-9A-Za-z]|[eEpP][+-])*")
_STRING_PREFIX = re.compile(r"(?:u8|u|U|L)?R?\"|(?:u8|u|U|L)?'")


def lex(text):
    """Tokens of C++ source: ws, comment, pp (a whole directive), string, ident,
    number and punct ('::' is one token, other punctuation one char each)."""
    toks = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if c in " \t\r\n\f\v":
            j = i
            while j < n and text[j] in " \t\r\n\f\v":
                if text[j] == "\n":
                    line_start = True
                j += 1
            toks.append(Tok("ws", text[i:j], i, j))
            i = j
            continue
        if c == "#" and line_start:
            j = i
            while j < n:
                if text.startswith("//", j):
                    j = text.find("\n", j)
                    j = n if j < 0 else j
                    break
                if text.startswith("/*", j):
                    k = text.find("*/", j + 2)
                    j = n if k < 0 else k + 2
                    continue
                if text[j] == "\\" and j + 1 < n and text[j + 1] == "\n":
                    j += 2
                    continue
                if text[j] == "\n":
                    break
                j += 1
            toks.append(Tok("pp", text[i:j], i, j))
            i = j
            continue
        line_start = False
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            toks.append(Tok("comment", text[i:j], i, j))
            i = j
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            toks.append(Tok("comment", text[i:j], i, j))
            i = j
            continue
        m = _STRING_PREFIX.match(text, i)
        if m and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            p = m.group(0)
            if p.endswith('R"'):
                k = text.find("(", m.end())
                delim = text[m.end():k]
                close = text.find(")" + delim + '"', k)
                j = n if close < 0 else close + len(delim) + 2
            else:
                quote = p[-1]
                j = m.end()
                while j < n and text[j] != quote and text[j] != "\n":
                    j += 2 if text[j] == "\\" else 1
                j = min(j + 1, n)
            toks.append(Tok("string", text[i:j], i, j))
            i = j
            continue
        m = _IDENT.match(text, i)
        if m:
            toks.append(Tok("ident", m.group(0), i, m.end()))
            i = m.end()
            continue
        m = _NUMBER.match(text, i)
        if m:
            toks.append(Tok("number", m.group(0), i, m.end()))
            i = m.end()
            continue
        if text.startswith("::", i):
            toks.append(Tok("punct", "::", i, i + 2))
            i += 2
            continue
        toks.append(Tok("punct", c, i, i + 1))
        i += 1
    return toks


def code_indices(toks, lo, hi):
    return [k for k in range(lo, hi) if toks[k].kind not in ("ws", "comment", "pp")]


# ------------------------------------------------------- item structure ----

class Item:
    """One declaration at namespace scope, a preprocessor line or a comment."""

    def __init__(self, kind, first, last):
        self.kind = kind          # 'pp', 'comment', 'namespace', 'decl'
        self.first = first        # token index of its first token
        self.last = last          # token index of its last token
        self.name = None          # namespace: qualified name ('' when anonymous)
        self.alias = False        # namespace X = Y;
        self.inline = False
        self.open = None          # namespace: token index of '{'
        self.close = None         # namespace: token index of '}'
        self.children = []


def _matching(toks, k, hi):
    """Index of the bracket closing the one at k."""
    pairs = {"{": "}", "(": ")", "[": "]"}
    stack = [pairs[toks[k].text]]
    j = k + 1
    while j < hi:
        t = toks[j]
        if t.kind == "punct":
            if t.text in pairs:
                stack.append(pairs[t.text])
            elif t.text in ("}", ")", "]"):
                if stack and stack[-1] == t.text:
                    stack.pop()
                if not stack:
                    return j
        j += 1
    raise ValueError(f"unbalanced bracket at offset {toks[k].start}")


def parse_items(toks, lo, hi):
    """The items between token indices lo and hi (exclusive) at one level."""
    items = []
    k = lo
    while k < hi:
        t = toks[k]
        if t.kind == "ws":
            k += 1
            continue
        if t.kind in ("pp", "comment"):
            items.append(Item(t.kind, k, k))
            k += 1
            continue
        if t.kind == "punct" and t.text == ";":
            items.append(Item("decl", k, k))
            k += 1
            continue
        # A namespace block or alias.
        j = k
        inline = False
        if t.kind == "ident" and t.text == "inline":
            nxt = code_indices(toks, k + 1, hi)
            if nxt and toks[nxt[0]].text == "namespace":
                inline, j = True, nxt[0]
        if toks[j].kind == "ident" and toks[j].text == "namespace":
            name_parts = []
            m = j + 1
            while m < hi and toks[m].text not in ("{", "=", ";"):
                if toks[m].kind in ("ident", "punct"):
                    name_parts.append(toks[m].text)
                m += 1
            item = Item("namespace", k, None)
            item.inline = inline
            item.name = "".join(p for p in name_parts if p != "inline")
            if toks[m].text == "{":
                item.open = m
                item.close = _matching(toks, m, hi)
                item.last = item.close
                item.children = parse_items(toks, m + 1, item.close)
            else:
                item.alias = True
                while toks[m].text != ";":
                    m += 1
                item.last = m
            items.append(item)
            k = item.last + 1
            continue
        # Any other declaration: up to ';' at depth 0, or a body's '}' when the
        # declaration is a function (or a macro-made one such as TEST).
        m = k
        needs_semicolon = False
        saw_extern_c = t.text == "extern"
        while m < hi:
            u = toks[m]
            if u.kind == "pp":
                m += 1
                continue
            if u.kind == "punct" and u.text == ";":
                break
            if u.kind == "punct" and u.text in ("(", "["):
                m = _matching(toks, m, hi) + 1
                continue
            if u.kind == "punct" and u.text == "=":
                needs_semicolon = True
            if u.kind == "ident" and u.text in ("struct", "class", "union", "enum"):
                needs_semicolon = True
            if u.kind == "punct" and u.text == "<":
                # template argument lists may hold '=' of default arguments
                pass
            if u.kind == "punct" and u.text == "{":
                m = _matching(toks, m, hi)
                if needs_semicolon:
                    m += 1
                    continue
                break
            m += 1
        item = Item("decl", k, min(m, hi - 1))
        item.extern_c = saw_extern_c
        items.append(item)
        k = item.last + 1
    return items


def item_code(toks, item):
    return " ".join(toks[k].text for k in code_indices(toks, item.first, item.last + 1))


def walk_namespaces(toks, items, outer=""):
    """(qualified name, item) of every named namespace block, nested ones too."""
    for item in items:
        if item.kind == "namespace" and not item.alias:
            full = outer
            if item.name:
                full = f"{outer}::{item.name}" if outer else item.name
                yield full, item
            yield from walk_namespaces(toks, item.children, full)


# ------------------------------------------------------------ the trees ----

def source_files(root, dirs):
    for d in dirs:
        base = root / d
        if base.is_dir():
            for p in sorted(base.rglob("*")):
                if p.suffix in SOURCE_SUFFIXES and p.is_file():
                    yield p


def read_namespaces(paths, members=None):
    """Every namespace the files open; with `members`, also what each declares
    (names and nested namespaces) into members[namespace]."""
    found = set()
    for p in paths:
        text = p.read_text(encoding="utf-8", errors="surrogateescape")
        try:
            toks = lex(text)
            items = parse_items(toks, 0, len(toks))
        except ValueError:
            continue
        for full, item in walk_namespaces(toks, items):
            found.add(full)
            if members is not None:
                names = members.setdefault(full, set())
                names |= declared_names(toks, item.children)
                names |= {c.name.split("::")[0] for c in item.children if c.kind == "namespace" and c.name}
                for child in item.children:
                    if child.kind == "decl":
                        names |= _enumerators(toks, child)
    return found


def _enumerators(toks, item):
    words = [toks[k].text for k in code_indices(toks, item.first, item.last + 1)]
    if words[:1] != ["enum"] or words[1:2] in (["class"], ["struct"]) or "{" not in words:
        return set()
    body = words[words.index("{") + 1:]
    return {w for i, w in enumerate(body) if _IDENT.fullmatch(w) and (i == 0 or body[i - 1] == ",")}


def declared_names(toks, items):
    """Names an item list declares at its own level (not in anonymous namespaces)."""
    names = set()
    for item in items:
        if item.kind != "decl":
            continue
        code = [toks[k] for k in code_indices(toks, item.first, item.last + 1)]
        words = [t.text for t in code]
        if not words or words[0] in ("using",) and "=" not in words:
            continue
        if words[0] == "using" and "=" in words:
            names.add(words[1])
            continue
        # strip a leading template header
        if words[0] == "template" and len(words) > 1 and words[1] == "<":
            depth, i = 0, 1
            while i < len(words):
                depth += words[i] == "<"
                depth -= words[i] == ">"
                i += 1
                if depth == 0:
                    break
            words = words[i:]
        for key in ("struct", "class", "union", "enum"):
            if key in words[:3]:
                i = words.index(key) + 1
                while i < len(words) and words[i] in ("class", "struct", "final", "alignas"):
                    i += 1
                if i < len(words) and _IDENT.fullmatch(words[i]):
                    names.add(words[i])
                break
        else:
            # a function or a variable: the identifier before the first '(' or '='
            for i, w in enumerate(words):
                if w in ("(", "=", "{", ";", "["):
                    if i > 0 and _IDENT.fullmatch(words[i - 1]) and words[i - 1] != "operator":
                        names.add(words[i - 1])
                    break
    return names


def gtest_identifiers():
    words = set()
    for d in GTEST_INCLUDE_DIRS:
        base = pathlib.Path(d)
        if base.is_dir():
            for p in base.rglob("*.h"):
                words.update(_IDENT.findall(p.read_text(errors="replace")))
    return words


class Context:
    def __init__(self, root):
        self.root = root
        self.members = {}
        self.product = read_namespaces(source_files(root, PRODUCT_ROOTS), self.members)
        test_paths = list(source_files(root, TEST_ROOTS))
        opened = read_namespaces(test_paths)
        self.test_ns = (opened - self.product - {TARGET}) | LEGACY_TEST_NAMESPACES
        self.test_ns = {n for n in self.test_ns if n.split("::")[0] in OWN_ROOT_NAMESPACES}
        # The helpers' own names, which testing::X may mean: whatever the test
        # files declare in a namespace of the tests (the target included).
        helper_names = set()
        for p in test_paths:
            text = p.read_text(encoding="utf-8", errors="surrogateescape")
            try:
                toks = lex(text)
                items = parse_items(toks, 0, len(toks))
            except ValueError:
                continue
            for full, item in walk_namespaces(toks, items):
                if full in self.test_ns or full == TARGET:
                    helper_names |= declared_names(toks, item.children)
        self.helper_names = helper_names - gtest_identifiers()
        # The short names by which code in a parent namespace reached a test
        # namespace: physicstest:: from engine, stickmantest:: from stackshot...
        self.short_test_ns = {n.split("::")[-1] for n in self.test_ns} - {"testing"}


# -------------------------------------------------------- restructuring ----

def is_own_namespace(name):
    return name.split("::")[0] in OWN_ROOT_NAMESPACES


def usings_for(ctx, name, used=None):
    """The product namespaces whose names a block in `name` saw unqualified and
    a block in stackshot::test does not; with `used` (the identifiers the block
    names unqualified), only those it takes something from."""
    parts = name.split("::")
    out = []
    for i in range(1, len(parts) + 1):
        prefix = "::".join(parts[:i])
        if TARGET == prefix or TARGET.startswith(prefix + "::"):
            continue  # an enclosing namespace of the target: already seen
        if prefix in ctx.product and (used is None or used & ctx.members.get(prefix, set())):
            out.append(prefix)
    return out


_NOT_A_TYPE = {"return", "co_return", "co_yield", "throw", "case", "else", "do", "new", "delete", "sizeof",
               "alignof", "decltype", "noexcept", "not", "and", "or", "typename", "static_assert"}


def unqualified_identifiers(toks, lo, hi):
    """Identifiers a span names unqualified, but for the names it declares
    itself as functions (an identifier after a type and before its '(')."""
    code = code_indices(toks, lo, hi)
    declared = set()
    for a, b, c in zip(code, code[1:], code[2:]):
        before, name, after = toks[a], toks[b], toks[c]
        if name.kind == "ident" and after.text == "(" and (
                (before.kind == "ident" and before.text not in _NOT_A_TYPE) or before.text in (">", "*", "&", "~")):
            declared.add(name.text)
    return _unqualified_identifiers(toks, lo, hi) - declared


def _unqualified_identifiers(toks, lo, hi):
    used = set()
    prev = None
    for k in range(lo, hi):
        t = toks[k]
        if t.kind in ("ws", "comment"):
            continue
        if t.kind == "pp":
            # macros' arguments name things too
            used.update(_IDENT.findall(re.sub(r'"[^"]*"', "", t.text)))
            prev = None
            continue
        if t.kind == "ident" and not (prev is not None and prev.text in ("::", ".", "->")):
            used.add(t.text)
        prev = t
    return used


_GLOBAL_PIN = re.compile(
    r"^(?:\[\[[^\]]*\]\]\s*)?(?:inline\s+)?(?:void\s*\*?\s*operator\s+(?:new|delete)\b|extern\s+\"C\"|int\s+main\s*\(|BENCHMARK_MAIN\b)")
_SUPPORT_PIN = re.compile(r"^(?:void\s*\*?\s*operator\s+(?:new|delete)\b|extern\s+\"C\")")


def global_pin(toks, item):
    text = "".join(toks[k].text for k in range(item.first, item.last + 1)).lstrip()
    return bool(_GLOBAL_PIN.match(text)), bool(_SUPPORT_PIN.match(text))


def local_type_names(toks, items):
    """The types a file declares itself (classes, enums, aliases), at any depth."""
    names = set()
    for k, t in enumerate(toks):
        if t.kind == "ident" and t.text in ("struct", "class", "union", "enum"):
            nxt = code_indices(toks, k + 1, min(k + 6, len(toks)))
            for m in nxt:
                if toks[m].kind == "ident" and toks[m].text not in ("class", "struct", "final"):
                    names.add(toks[m].text)
                    break
        if t.kind == "ident" and t.text == "using":
            nxt = code_indices(toks, k + 1, min(k + 6, len(toks)))
            if len(nxt) >= 2 and toks[nxt[0]].kind == "ident" and toks[nxt[1]].text == "=":
                names.add(toks[nxt[0]].text)
    return names


def defined_type_names(toks):
    """The classes a file defines (with a body or a base list)."""
    names = set()
    code = code_indices(toks, 0, len(toks))
    for a, b, c in zip(code, code[1:], code[2:]):
        if toks[a].text in ("class", "struct", "union", "enum") and toks[b].kind == "ident" and \
                toks[c].text in ("{", ":", "final"):
            names.add(toks[b].text)
    return names


def product_pinned(toks, item, local_names):
    """Whether a declaration in a product namespace must stay there: explicit
    specialisations, PrintTo and operator overloads that do not concern a type
    of the file itself."""
    if item.kind != "decl":
        return False
    words = [toks[k].text for k in code_indices(toks, item.first, item.last + 1)]
    # a forward declaration of a product class: the class is the product's
    if (len(words) == 3 and words[0] in ("class", "struct", "union") and words[2] == ";" and
            words[1] not in defined_type_names(toks)):
        return True
    head = words[: words.index("{")] if "{" in words else words
    special = (words[:3] == ["template", "<", ">"] or "PrintTo" in head or
               ("operator" in head and head[head.index("operator") + 1:head.index("operator") + 2] != ["new"]))
    if not special:
        return False
    # what it is about: the template's arguments or the function's parameters
    if words[:3] == ["template", "<", ">"]:
        about = head[3:]
    else:
        about = head[head.index("(") + 1:] if "(" in head else head
    return not any(w in local_names for w in about)


def line_start(text, pos):
    return text.rfind("\n", 0, pos) + 1


def line_end(text, pos):
    e = text.find("\n", pos)
    return len(text) if e < 0 else e


def restructure(ctx, text):
    toks = lex(text)
    items = parse_items(toks, 0, len(toks))
    edits = []  # (start, end, replacement)
    local_names = local_type_names(toks, items)

    def opener(name):
        lines = [f"namespace {TARGET} {{"]
        lines += [f"using namespace {u};" for u in usings_for(ctx, name)]
        return "\n".join(lines)

    def closing_span(ns):
        """From the block's '}' through a same-line '// namespace' comment."""
        close = toks[ns.close]
        end = close.end
        k = ns.close + 1
        while k < len(toks) and toks[k].kind == "ws" and "\n" not in toks[k].text:
            k += 1
        if k < len(toks) and toks[k].kind == "comment" and toks[k].text.startswith("//"):
            end = toks[k].end
        return close.start, end

    def present_usings(ns):
        have = set()
        for child in ns.children:
            if child.kind == "decl":
                words = item_code(toks, child).replace(" :: ", "::").split()
                if words[:2] == ["using", "namespace"]:
                    have.add(words[2].rstrip(";").lstrip(":"))
                    continue
            if child.kind in ("pp", "comment"):
                continue
            break
        return have

    def convert_block(ns, name):
        """A block of a product or older test namespace, split around what has to
        stay in the product namespace."""
        is_product = name in ctx.product
        kids = [c for c in ns.children]
        pinned = [c for c in kids if is_product and product_pinned(toks, c, local_names)]
        open_tok = toks[ns.open]
        cs, ce = closing_span(ns)
        have = present_usings(ns)
        used = unqualified_identifiers(toks, ns.open + 1, ns.close)
        usings = [u for u in usings_for(ctx, name, used) if u not in have]
        head = "\n".join([f"namespace {TARGET} {{"] + [f"using namespace {u};" for u in usings])
        if not pinned:
            edits.append((toks[ns.first].start, open_tok.end, head))
            edits.append((cs, ce, f"}}  // namespace {TARGET}"))
            return
        # Runs of movable and pinned children, each in its own block.
        runs = []
        kinds = []
        following = "move"
        for c in reversed(kids):
            if c.kind not in ("pp", "comment"):
                following = "pin" if c in pinned else "move"
            kinds.append(following)
        kinds.reverse()
        for c, kind in zip(kids, kinds):
            if not runs or runs[-1][0] != kind:
                runs.append((kind, [c]))
            else:
                runs[-1][1].append(c)
        pieces = []
        for kind, members in runs:
            body = text[line_start(text, toks[members[0].first].start):line_end(text, toks[members[-1].last].end)]
            body = body.strip("\n")
            if kind == "pin":
                pieces.append(f"namespace {name} {{\n{body}\n}}  // namespace {name}")
            else:
                full_usings = "\n".join(f"using namespace {u};" for u in usings)
                pieces.append(f"namespace {TARGET} {{\n" + (full_usings + "\n" if full_usings else "") +
                              f"{body}\n}}  // namespace {TARGET}")
        edits.append((toks[ns.first].start, ce, "\n\n".join(pieces)))

    # File scope: what must stay global, and the runs to wrap.
    support_until = -1
    for idx, item in enumerate(items):
        if item.kind == "decl" and global_pin(toks, item)[1]:
            support_until = idx
    movable = []
    mains = []
    for idx, item in enumerate(items):
        if item.kind in ("pp", "comment"):
            movable.append(None)
            continue
        if item.kind == "namespace":
            if item.alias:
                movable.append(idx > support_until)
                continue
            if not item.name:
                movable.append(idx > support_until)
                continue
            if item.name == TARGET:
                movable.append(False)
                continue
            if is_own_namespace(item.name) and not item.inline:
                convert_block(item, item.name)
            movable.append(False)
            continue
        pin, _ = global_pin(toks, item)
        if pin:
            words = item_code(toks, item).split()
            if words[:3] == ["int", "main", "("]:
                mains.append(item)
            movable.append(False)
            continue
        movable.append(idx > support_until)

    # Group the movable items into runs; comments and preprocessor lines between
    # two movable items belong to the run.
    runs = []
    cur = None
    for idx, m in enumerate(movable):
        if m is True:
            if cur is None:
                cur = [idx, idx]
            cur[1] = idx
        elif m is False:
            if cur:
                runs.append(cur)
            cur = None
    if cur:
        runs.append(cur)
    runs = [_balance(text, toks, items, a, b) for a, b in runs]
    for a, b in runs:
        # the opener goes above the first item's comment lines (no blank line between)
        first = a
        while first - 1 >= 0 and items[first - 1].kind == "comment":
            prev = items[first - 1]
            gap = text[toks[prev.last].end:toks[items[first].first].start]
            if gap.count("\n") > 1:
                break
            first -= 1
        start = line_start(text, toks[items[first].first].start)
        end = line_end(text, toks[items[b].last].end)
        _check_conditionals(text, start, end)
        last_is_block_end = text[line_start(text, end):end].lstrip().startswith("}  // namespace")
        closer = ("\n" if last_is_block_end else "\n\n") + f"}}  // namespace {TARGET}"
        edits.append((start, start, f"namespace {TARGET} {{\n"))
        edits.append((end, end, closer))
    wrapped_any = bool(runs) or any(
        it.kind == "namespace" and it.name and is_own_namespace(it.name) for it in items)
    for main in mains:
        if not wrapped_any:
            continue
        brace = next(k for k in range(main.first, main.last + 1) if toks[k].text == "{")
        body = "".join(toks[k].text for k in range(brace + 1, main.last))
        if f"using namespace {TARGET};" in body:
            continue
        indent = "    "
        edits.append((toks[brace].end, toks[brace].end, f"\n{indent}using namespace {TARGET};"))
    return apply_edits(text, edits)


def _conditional_steps(text):
    s = text.strip()
    if re.match(r"#\s*if", s):
        return 1
    if re.match(r"#\s*endif", s):
        return -1
    return 0


def _balance(text, toks, items, a, b):
    """Widens a run of items over the preprocessor lines around it until the
    conditionals it holds open and close inside it."""
    def depths(lo, hi):
        depth, low = 0, 0
        for it in items[lo:hi + 1]:
            if it.kind == "pp":
                depth += _conditional_steps(toks[it.first].text)
                low = min(low, depth)
        return depth, low
    depth, low = depths(a, b)
    while low < 0 and a > 0 and items[a - 1].kind in ("pp", "comment") and \
            not toks[items[a - 1].first].text.lstrip("# ").startswith("include"):
        a -= 1
        depth, low = depths(a, b)
    while depth > 0 and b + 1 < len(items) and items[b + 1].kind in ("pp", "comment"):
        b += 1
        depth, low = depths(a, b)
    return a, b


def _check_conditionals(text, start, end):
    depth = 0
    for line in text[start:end].splitlines():
        s = line.strip()
        if re.match(r"#\s*if", s):
            depth += 1
        elif re.match(r"#\s*endif", s):
            depth -= 1
        if depth < 0:
            break
    if depth != 0:
        raise ValueError("a preprocessor conditional straddles the code to wrap")


def apply_edits(text, edits):
    out = []
    pos = 0
    for s, e, r in sorted(edits, key=lambda x: (x[0], x[1])):
        if s < pos:
            raise ValueError("overlapping edits")
        out.append(text[pos:s])
        out.append(r)
        pos = e
    out.append(text[pos:])
    return "".join(out)


# ---------------------------------------------------------------- names ----

def namespace_spans(toks, items, outer=""):
    """(start offset, end offset, qualified namespace) of every block."""
    for item in items:
        if item.kind == "namespace" and not item.alias:
            full = outer
            if item.name:
                full = f"{outer}::{item.name}" if outer else item.name
            else:
                full = f"{outer}::(anonymous)" if outer else "(anonymous)"
            yield toks[item.open].end, toks[item.close].start, full, item
            yield from namespace_spans(toks, item.children, full)


def context_at(spans, pos):
    best = ""
    width = None
    for s, e, full, _ in spans:
        if s <= pos < e and (width is None or e - s < width):
            best, width = full, e - s
    return best.replace("::(anonymous)", "").replace("(anonymous)", "")


def rename(ctx, text):
    """Rewrites references to helpers and drops using-declarations the move made
    redundant. Returns the new text and the edits made ((line, column, delta))."""
    toks = lex(text)
    items = parse_items(toks, 0, len(toks))
    spans = list(namespace_spans(toks, items))
    edits = []
    test_ns_sorted = sorted(ctx.test_ns | {TARGET}, key=lambda n: -len(n))

    def in_stackshot(pos):
        ns = context_at(spans, pos)
        return ns == "stackshot" or ns.startswith("stackshot::")

    k = 0
    n = len(toks)
    while k < n:
        t = toks[k]
        if t.kind != "ident" and not (t.kind == "punct" and t.text == "::"):
            k += 1
            continue
        # a qualified name: [::] a :: b :: c
        if k > 0 and toks[k - 1].kind == "punct" and toks[k - 1].text == "::":
            k += 1
            continue
        j = k
        parts = []
        lead = False
        if toks[j].text == "::":
            lead = True
            j += 1
        while j < n and toks[j].kind == "ident":
            parts.append(toks[j].text)
            if j + 1 < n and toks[j + 1].text == "::":
                j += 2
            else:
                break
        if not parts or len(parts) < 2:
            k = max(j, k + 1)
            continue
        end_tok = j if toks[j].kind == "ident" else j - 1
        qual = "::".join(parts)
        new_prefix = None
        rest = None
        for ns in test_ns_sorted:
            if qual.startswith(ns + "::"):
                if ns == TARGET and not lead:
                    break
                new_prefix, rest = ns, qual[len(ns) + 2:]
                break
        if new_prefix is None and not lead:
            if parts[0] in ctx.short_test_ns | {"test"}:
                new_prefix, rest = parts[0], "::".join(parts[1:])
            elif parts[0] == "testing" and parts[1] in ctx.helper_names:
                new_prefix, rest = "testing", "::".join(parts[1:])
        if new_prefix is not None and rest:
            inside = in_stackshot(t.start)
            replacement = ("test::" if inside else f"{TARGET}::") + rest
            old = text[t.start:toks[end_tok].end]
            if replacement != old.replace(" ", ""):
                edits.append((t.start, toks[end_tok].end, replacement))
        k = end_tok + 1

    # Using-declarations and directives of the target inside it.
    for s, e, full, item in spans:
        base = full.replace("::(anonymous)", "")
        if base != TARGET:
            continue
        for child in item.children:
            if child.kind != "decl":
                continue
            code = item_code(toks, child).replace(" :: ", "::").replace(":: ", "::")
            words = code.split()
            if words[:1] != ["using"] or "=" in words:
                continue
            target = words[-1].rstrip(";").strip()
            target = target.rstrip(";")
            named = words[2] if words[1:2] == ["namespace"] else words[1]
            named = named.rstrip(";")
            redundant = False
            for ns in sorted(ctx.test_ns | {TARGET}, key=lambda x: -len(x)):
                short = ns.split("::")[-1]
                if words[1:2] == ["namespace"]:
                    if named.lstrip(":") in (ns, TARGET, "test") or named == short and short != "testing":
                        redundant = True
                else:
                    if (named.lstrip(":").startswith(ns + "::") or named.startswith("test::") or
                            (named.split("::")[0] in ctx.short_test_ns and named.count("::") == 1) or
                            (named.startswith("testing::") and named.split("::")[1] in ctx.helper_names)):
                        redundant = True
            if redundant:
                a = line_start(text, toks[child.first].start)
                b = line_end(text, toks[child.last].end)
                if text[a:toks[child.first].start].strip() == "" and text[toks[child.last].end:b].strip() == "":
                    # and a blank line after it where one is left above
                    above = text[line_start(text, max(a - 1, 0)):max(a - 1, 0)].strip()
                    after = min(b + 1, len(text))
                    if text[after:line_end(text, after)].strip() == "" and after < len(text) and (
                            above == "" or above.endswith("{")):
                        after = min(line_end(text, after) + 1, len(text))
                    edits.append((a, after, ""))
    # Drop rename edits inside removed lines.
    removals = [(s, e) for s, e, r in edits if r == ""]
    edits = [x for x in edits if x[2] == "" or not any(s <= x[0] < e for s, e in removals)]
    new = apply_edits(text, edits)
    return realign(text, new, edits)


def realign(old, new, edits):
    """Continuation lines aligned just after an open bracket that a rename moved
    follow it, as the formatter would place them."""
    shifts = {}  # old line index -> list of (column, delta)
    for s, e, r in edits:
        if r == "" or "\n" in old[s:e]:
            continue
        line = old.count("\n", 0, s)
        col = s - line_start(old, s)
        shifts.setdefault(line, []).append((col, len(r) - (e - s)))
    if not shifts:
        return new
    old_lines = old.split("\n")
    new_lines = new.split("\n")
    if len(old_lines) != len(new_lines):
        # lines were removed: map by recomputing only for unchanged counts
        return _realign_by_content(old_lines, new_lines, shifts)
    return "\n".join(_realign(old_lines, new_lines, shifts))


def _realign_by_content(old_lines, new_lines, shifts):
    # Map old line numbers to new ones across whole-line removals.
    mapping = {}
    j = 0
    for i, line in enumerate(old_lines):
        if j < len(new_lines) and (new_lines[j] == line or i in shifts):
            mapping[i] = j
            j += 1
    kept_old = [old_lines[i] for i in sorted(mapping)]
    kept_new = [new_lines[mapping[i]] for i in sorted(mapping)]
    new_shifts = {}
    index = {i: n for n, i in enumerate(sorted(mapping))}
    for i, v in shifts.items():
        if i in index:
            new_shifts[index[i]] = v
    if len(kept_new) != len(new_lines):
        return "\n".join(new_lines)
    return "\n".join(_realign(kept_old, kept_new, new_shifts))


def _open_brackets(line):
    """Columns of brackets left open at the end of a line (code only, roughly)."""
    stack = []
    toks = lex(line)
    for t in toks:
        if t.kind == "punct" and t.text in "([{":
            stack.append(t.start)
        elif t.kind == "punct" and t.text in ")]}" and stack:
            stack.pop()
    return stack


def _realign(old_lines, new_lines, shifts):
    out = list(new_lines)
    for i, changes in shifts.items():
        opens = _open_brackets(old_lines[i])
        if not opens:
            continue
        for col in opens:
            delta = sum(d for c, d in changes if c < col)
            if delta == 0:
                continue
            target = col + 1
            j = i + 1
            while j < len(old_lines):
                stripped = old_lines[j].lstrip(" ")
                indent = len(old_lines[j]) - len(stripped)
                if not stripped or indent < target:
                    break
                if indent == target:
                    out[j] = " " * (target + delta) + out[j].lstrip(" ")
                j += 1
    return out


# --------------------------------------------------------------- strings ----

def retarget_type_names(text, old_namespaces):
    """Type names printed in full inside strings follow the move."""
    toks = lex(text)
    edits = []
    for t in toks:
        if t.kind != "string":
            continue
        s = t.text
        for ns in sorted(old_namespaces, key=lambda x: -len(x)):
            s = re.sub(r"(?<![A-Za-z0-9_:])" + re.escape(ns) + r"::\(anonymous namespace\)::",
                       f"{TARGET}::(anonymous namespace)::", s)
        if s != t.text:
            edits.append((t.start, t.end, s))
    return apply_edits(text, edits)


# ------------------------------------------------------------------ main ----

def convert(ctx, text):
    toks = lex(text)
    items = parse_items(toks, 0, len(toks))
    old = {name for name, item in walk_namespaces(toks, items)
           if item in items and is_own_namespace(name) and name != TARGET}
    wrapped_global = any(it.kind == "namespace" and not it.name for it in items)
    if wrapped_global:
        old.add("")
    out = restructure(ctx, text)
    out = rename(ctx, out)
    out = retarget_type_names(out, {o for o in old if o})
    return out


def changed_line_ranges(old, new):
    """1-based line ranges of `new` that differ from `old`."""
    import difflib
    ranges = []
    matcher = difflib.SequenceMatcher(None, old.split("\n"), new.split("\n"), autojunk=False)
    for op, _, _, j1, j2 in matcher.get_opcodes():
        if op in ("replace", "insert") and j2 > j1:
            ranges.append((j1 + 1, j2))
    return ranges


def find_formatter(root):
    """clang-format as scripts/format.sh runs it, when the tree has a .clang-format."""
    import os
    import shutil
    if not (root / ".clang-format").is_file():
        return None
    return shutil.which(os.environ.get("CLANG_FORMAT", "clang-format-14"))


def format_changed_lines(formatter, path, old, new):
    """Lays out only the lines the script wrote, as the tree's .clang-format asks;
    the rest of the file is left as it was."""
    import subprocess
    ranges = changed_line_ranges(old, new)
    if not ranges or formatter is None:
        return new
    args = [formatter, "--style=file", f"--assume-filename={path}"]
    args += [f"--lines={a}:{b}" for a, b in ranges]
    run = subprocess.run(args, input=new, capture_output=True, text=True, check=True)
    return run.stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    parser.add_argument("--check", action="store_true", help="change nothing; exit 1 when a file would change")
    parser.add_argument("--no-format", action="store_true", help="leave the written lines as written")
    parser.add_argument("files", nargs="*", type=pathlib.Path)
    args = parser.parse_args()
    root = args.root.resolve()
    ctx = Context(root)
    formatter = None if args.no_format else find_formatter(root)
    if not args.no_format and formatter is None and (root / ".clang-format").is_file():
        print("note: clang-format-14 not found (scripts/setup.sh format installs it); the written lines "
              "are not laid out by .clang-format", file=sys.stderr)
    files = [f.resolve() for f in args.files] if args.files else list(source_files(root, TEST_ROOTS))
    changed, failed = [], []
    for path in files:
        text = path.read_text(encoding="utf-8", errors="surrogateescape")
        try:
            new = convert(ctx, text)
            new = format_changed_lines(formatter, path, text, new)
        except (ValueError, StopIteration) as err:
            failed.append((path, err))
            continue
        if new != text:
            changed.append(path)
            if not args.check:
                path.write_text(new, encoding="utf-8", errors="surrogateescape")
    for path in changed:
        print(("would change " if args.check else "changed ") + str(path.relative_to(root)))
    for path, err in failed:
        print(f"left alone {path.relative_to(root)}: {err}", file=sys.stderr)
    _report_clashes(ctx, root)
    if failed:
        return 2
    return 1 if args.check and changed else 0


def _report_clashes(ctx, root):
    """Names two test headers now both declare in the one namespace."""
    seen = {}
    for p in source_files(root, TEST_ROOTS):
        if p.suffix not in (".h", ".hpp"):
            continue
        text = p.read_text(encoding="utf-8", errors="surrogateescape")
        try:
            toks = lex(text)
            items = parse_items(toks, 0, len(toks))
        except ValueError:
            continue
        for full, item in walk_namespaces(toks, items):
            if full == TARGET:
                for name in declared_names(toks, item.children):
                    seen.setdefault(name, set()).add(str(p.relative_to(root)))
    for name, where in sorted(seen.items()):
        if len(where) > 1:
            print(f"note: {name} is declared in {', '.join(sorted(where))}", file=sys.stderr)


if __name__ == "__main__":
    sys.exit(main())
