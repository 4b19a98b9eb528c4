#!/usr/bin/python3
"""Checks that the Markdown files read as Markdown: the formatter of the C++ sources turns a heading into a line of
text and a command into words split at every "/", "-" and "=", and this finds both.

Every file opens with a "# " heading, and outside the code blocks a line that begins with "#" is a heading written
"#... Title". Every indented or fenced block is one of four kinds, whole: commands (each line starts, after any
VAR=value, with a program a reader can run, and so does each part after |, && or ;), lines of JSON (each line's
brackets close on it), C++ statements (each line ends a statement or opens or closes a brace), or a diagram of
arrows. A code span in the text stays on one line and holds no path or option split by spaces ("scripts / tidy",
"build - sanitize").

Usage: .ci/markdown.py [FILE...]; with no files, every Markdown file of the checkout. Prints one line per finding
and exits 1 if there is any.
"""

import os
import re
import shlex
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# What a command line may start with besides programs on PATH: the shell's own words.
SHELL_WORDS = {"cd", "echo", "export", "printf", "set", "source", "test", "[", "time", "env", "for", "if", "while"}
CONTROL = {"|", "||", "&&", ";", "&", "(", ")"}


def git_files(*patterns):
    out = subprocess.run(["git", "ls-files", "--", *patterns], cwd=ROOT, check=True, capture_output=True, text=True)
    return out.stdout.split()


def built_programs():
    """The names of the programs that the build makes: add_executable targets, as renamed by OUTPUT_NAME."""
    names = set()
    for path in git_files("CMakeLists.txt", "*/CMakeLists.txt"):
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            text = f.read()
        targets = set(re.findall(r"add_executable\(\s*([\w-]+)", text))
        for target, name in re.findall(r"set_target_properties\(\s*([\w-]+)\s+PROPERTIES\s+OUTPUT_NAME\s+([\w-]+)",
                                       text):
            if target in targets:
                targets.discard(target)
                names.add(name)
        names |= targets
    return names


TRACKED = set(git_files())
TRACKED_DIRS = {os.path.dirname(p) for p in TRACKED}
BUILT = built_programs()


def runnable(word):
    """Whether a reader can run WORD: a program on PATH, the shell's own, a file of the checkout, or a program of the
    build, by name or in the bin/ folder of a build folder."""
    if word in SHELL_WORDS or shutil.which(word):
        return True
    if word in TRACKED:
        return True
    if word in BUILT:
        return True
    m = re.fullmatch(r"build[\w-]*/bin/([\w-]+)", word)
    return bool(m) and m.group(1) in BUILT


def command_problem(line):
    """What is wrong with LINE as a shell command, or None."""
    try:
        lexer = shlex.shlex(line, posix=True, punctuation_chars=True)
        lexer.whitespace_split = True
        lexer.commenters = "#"
        words = list(lexer)
    except ValueError as error:
        return f"not a command ({error})"
    expect_program = True
    for word in words:
        if word in CONTROL:
            expect_program = True
            continue
        if not expect_program:
            continue
        if re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*=.*", word):
            continue
        if not runnable(word):
            return f"'{word}' is no program"
        expect_program = False
    return None


def json_line(line):
    depth = []
    pairs = {"}": "{", "]": "["}
    in_string = escaped = False
    for ch in line:
        if in_string:
            if escaped:
                escaped = False
            elif ch == "\\":
                escaped = True
            elif ch == '"':
                in_string = False
        elif ch == '"':
            in_string = True
        elif ch in "{[":
            depth.append(ch)
        elif ch in "}]":
            if not depth or depth.pop() != pairs[ch]:
                return False
    return not depth and not in_string and line.lstrip()[:1] in ('{', '"', "[")


def cpp_line(line):
    code = line.split("//", 1)[0].rstrip()
    return code.endswith((";", "{", "}"))


def cpp_block(lines):
    return all(cpp_line(line) for line in lines) and any(line.split("//", 1)[0].rstrip().endswith(";")
                                                         for line in lines)


def diagram_line(line):
    return any(arrow in line for arrow in ("──>", "<──", "──"))


def logical_lines(lines):
    """The lines of a block with the shell's continuations (a trailing backslash) joined."""
    joined, pending = [], ""
    for line in lines:
        if line.rstrip().endswith("\\"):
            pending += line.rstrip()[:-1] + " "
            continue
        joined.append(pending + line)
        pending = ""
    if pending:
        joined.append(pending)
    return joined


def block_problem(lines, language):
    """Why the code block LINES is of no kind, or None."""
    lines = [line.strip() for line in lines if line.strip()]
    if not lines:
        return None
    if language == "json" or all(json_line(line) for line in lines):
        return None
    if language == "cpp" or cpp_block(lines):
        return None
    if all(diagram_line(line) for line in lines):
        return None
    if language not in ("", "sh", "bash"):
        return None
    for line in logical_lines(lines):
        problem = command_problem(line)
        if problem:
            return f"a block of neither commands, JSON, C++ nor a diagram: {problem} in: {line}"
    return None


def blocks(lines):
    """Yields (first line number, language, lines) of each fenced or indented code block, and (number, None, line) of
    each line outside them."""
    i = 0
    previous_blank = True
    while i < len(lines):
        line = lines[i]
        fence = re.match(r"^\s*```(\w*)", line)
        if fence:
            start, body = i + 1, []
            i += 1
            while i < len(lines) and not re.match(r"^\s*```", lines[i]):
                body.append(lines[i])
                i += 1
            yield start, fence.group(1), body
            i += 1
            previous_blank = False
            continue
        if previous_blank and line.startswith("    ") and line.strip():
            start, body = i + 1, []
            while i < len(lines) and (lines[i].startswith("    ") or not lines[i].strip()):
                body.append(lines[i])
                i += 1
            yield start, "", body
            previous_blank = not body[-1].strip()
            continue
        yield i + 1, None, line
        previous_blank = not line.strip()
        i += 1


SPLIT_SPAN = re.compile(r"\w / [\w.]|\w - \w|\w-- \w")


def check(path):
    findings = []
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if not lines or not re.match(r"^# \S", lines[0]):
        findings.append(f"{path}:1: the file opens with no '# ' heading")
    for number, language, content in blocks(lines):
        if language is None:
            line = content
            if re.match(r"^\s*#", line) and not re.match(r"^#{1,6} \S", line):
                findings.append(f"{path}:{number}: not a heading (write '# Title'): {line.strip()}")
            if line.count("`") % 2:
                findings.append(f"{path}:{number}: a code span broken over lines: {line.strip()}")
            for span in re.findall(r"`([^`]+)`", line):
                if SPLIT_SPAN.search(span):
                    findings.append(f"{path}:{number}: a code span split by spaces: `{span}`")
            continue
        problem = block_problem(content, language)
        if problem:
            findings.append(f"{path}:{number}: {problem}")
    return findings


def main(argv):
    paths = argv[1:] or [os.path.join(ROOT, p) for p in git_files("*.md")]
    findings = [finding for path in paths for finding in check(path)]
    for finding in findings:
        print(finding)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
