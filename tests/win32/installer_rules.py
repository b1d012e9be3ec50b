#!/usr/bin/env python3
"""Checks an installer's tables against the validation rules Windows
Installer applies on Windows, as far as the tables alone show them. Each
rule prints "ok" or "not ok" with what breaks it; the status is the number
of rules broken.
  installer_rules.py PACKAGE.msi
"""
import functools
import os
import re
import subprocess
import sys
import tempfile

msi = os.path.abspath(sys.argv[1])
# msiinfo writes a table's binary values as files beside it: they go in a
# folder of our own, removed at the end.
scratch = tempfile.TemporaryDirectory()


@functools.cache
def listed_tables():
    return subprocess.run(["msiinfo", "tables", msi], capture_output=True, text=True, check=True).stdout.split()


@functools.cache
def table(name):
    """The rows of a table, each a dict by column name; none if absent."""
    if name not in listed_tables():
        return []
    text = subprocess.run(["msiinfo", "export", msi, name], capture_output=True, check=True, cwd=scratch.name).stdout
    lines = text.decode("utf-8", errors="replace").replace("\r", "").split("\n")
    columns = lines[0].split("\t")
    return [dict(zip(columns, line.split("\t"))) for line in lines[3:] if line]


components = {row["Component"]: row for row in table("Component")}
files = {row["File"]: row for row in table("File")}
registry = {row["Registry"]: row for row in table("Registry")}
directories = {row["Directory"]: row for row in table("Directory")}
shortcuts = table("Shortcut")
features = {row["Feature"] for row in table("Feature")}
properties = {row["Property"]: row["Value"] for row in table("Property")}
per_machine = properties.get("ALLUSERS") == "1"

# Folders in a user's profile: those that follow ALLUSERS (the all-users
# profile when it is 1), and those that are always the user's own.
following_allusers = {"ProgramMenuFolder", "StartMenuFolder", "StartupFolder", "DesktopFolder", "TemplateFolder",
                      "AdminToolsFolder"}
users_own = {"AppDataFolder", "FavoritesFolder", "NetHoodFolder", "PersonalFolder", "PrintHoodFolder", "RecentFolder",
             "SendToFolder", "MyPicturesFolder", "LocalAppDataFolder"}
HKCU, HKMU = "1", "-1"


def profile_root(directory):
    """The profile folder a folder is in, or None."""
    seen = set()
    while directory and directory not in seen:
        if directory in following_allusers | users_own:
            return directory
        seen.add(directory)
        directory = directories.get(directory, {}).get("Directory_Parent", "")
    return None


def registry_key_path(component):
    """The Registry row that keeps a component, or None."""
    row = components[component]
    if not int(row["Attributes"]) & 4:
        return None
    return registry.get(row["KeyPath"])


def side_of_root(root):
    """Whose a registry value is: the user's, the machine's or, for HKMU,
    whichever ALLUSERS says."""
    if root == HKCU:
        return "user"
    if root == HKMU:
        return "machine" if per_machine else "user"
    return "machine"


def side_of_folder(directory):
    place = profile_root(directory)
    if place in users_own or (place in following_allusers and not per_machine):
        return "user"
    return "machine"


def key_paths():
    """Each component is kept by a file or a registry value of its own."""
    broken = []
    for name, row in components.items():
        key = row["KeyPath"]
        if int(row["Attributes"]) & 4:
            value = registry.get(key)
            if value is None or value["Component_"] != name:
                broken.append(f"{name} is kept by '{key}', not a registry value of its own")
        elif key and (key not in files or files[key]["Component_"] != name):
            broken.append(f"{name} is kept by '{key}', not a file of its own")
    return broken


def ice38():
    """A component in a user's profile is kept by a value under HKCU, or
    under HKMU, which follows ALLUSERS as the profile's folder does."""
    broken = []
    for name, row in components.items():
        if profile_root(row["Directory_"]):
            value = registry_key_path(name)
            if value is None or value["Root"] not in (HKCU, HKMU):
                broken.append(f"{name} installs into a profile, kept by '{row['KeyPath']}'")
    return broken


def ice43():
    """A shortcut that names no feature is in a component kept by a value
    under HKCU or HKMU."""
    broken = []
    for shortcut in shortcuts:
        if shortcut["Target"] in features:
            continue
        value = registry_key_path(shortcut["Component_"])
        if value is None or value["Root"] not in (HKCU, HKMU):
            broken.append(f"{shortcut['Shortcut']} is in {shortcut['Component_']}, kept by no value under HKCU or HKMU")
    return broken


def ice57():
    """No component holds both the machine's and a user's data, ALLUSERS
    read from the Property table."""
    sides = {name: set() for name in components}
    for row in registry.values():
        sides[row["Component_"]].add(side_of_root(row["Root"]))
    for row in files.values():
        sides[row["Component_"]].add(side_of_folder(components[row["Component_"]]["Directory_"]))
    for row in shortcuts:
        sides[row["Component_"]].add(side_of_folder(row["Directory_"]))
    return [f"{name} holds the machine's data and a user's" for name, side in sides.items() if len(side) > 1]


def ice64():
    """A folder we make in a profile is removed (RemoveFile), for roaming
    profiles."""
    removed = {row["DirProperty"] for row in table("RemoveFile") if not row.get("FileName")}
    made = [name for name, row in directories.items()
            if profile_root(name) and name not in following_allusers | users_own]
    return [f"{name} is made in a profile and never removed" for name in made if name not in removed]


def ice69():
    """A shortcut's formatted columns name files and components of its own
    component only."""
    broken = []
    for shortcut in shortcuts:
        own = shortcut["Component_"]
        for column in ("Target", "Arguments", "WkDir"):
            for sign, key in re.findall(r"\[([#!$])([^\]]+)\]", shortcut.get(column, "")):
                owner = files.get(key, {}).get("Component_") if sign in "#!" else key
                if owner != own:
                    broken.append(f"{shortcut['Shortcut']}'s {column} names '{key}' of {owner}, not of {own}")
    return broken


# What a value of each category looks like, for the categories whose form
# is plain; the others (Text, Condition, Binary, ...) take any value.
identifier = r"[A-Za-z_][A-Za-z0-9_.]*"
forms = {
    "Identifier": identifier,
    "UpperCase": r"[^a-z]*",
    "Guid": r"\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}",
    "Version": r"\d{1,5}(\.\d{1,5}){0,3}",
    "Language": r"\d+(,\d+)*",
    "Filename": r"[^\\/:*?\"<>|]+",
    "DefaultDir": r"[^\\/:*?\"<>]+",
    "RegPath": r"[^\\].*",
    "Cabinet": r"#?[^\\/:*?\"<>|]+",
    "Property": identifier,
    "Shortcut": r"(" + identifier + r"|.*\[.*\].*)",
}


def described():
    """Every column of every table is described in _Validation, and every
    value keeps to what its row says: null or not, range, foreign key, form
    and set."""
    if "_Validation" not in listed_tables():
        return ["there is no _Validation table"]
    rows = {(row["Table"], row["Column"]): row for row in table("_Validation")}
    broken = []
    for name in listed_tables():
        if name in ("_ForceCodepage", "_SummaryInformation"):
            continue
        text = subprocess.run(["msiinfo", "export", msi, name], capture_output=True, check=True, cwd=scratch.name).stdout
        columns = text.decode("utf-8", errors="replace").replace("\r", "").split("\n")[0].split("\t")
        for column in columns:
            if (name, column) not in rows:
                broken.append(f"{name}.{column} is not described")
        for number, row in enumerate(table(name), 1):
            for column, value in row.items():
                rule = rows.get((name, column))
                if rule is None:
                    continue
                where = f"{name} row {number}, {column} '{value}'"
                if value == "":
                    if rule["Nullable"] != "Y":
                        broken.append(f"{where}: may not be empty")
                    continue
                if rule["MinValue"] or rule["MaxValue"]:
                    if not re.fullmatch(r"-?\d+", value) or not int(rule["MinValue"]) <= int(value) <= int(rule["MaxValue"]):
                        broken.append(f"{where}: outside {rule['MinValue']}..{rule['MaxValue']}")
                form = forms.get(rule["Category"])
                of_form = not form or re.fullmatch(form, value, re.S)
                if rule["KeyTable"]:
                    # A file's version may also name another file, whose
                    # version it shares: either passes.
                    targets = [t for t in rule["KeyTable"].split(";") if t in listed_tables()]
                    keys = {list(r.values())[int(rule["KeyColumn"]) - 1] for t in targets for r in table(t)}
                    if value not in keys and not (rule["Category"] == "Version" and of_form):
                        broken.append(f"{where}: names no row of {rule['KeyTable']}")
                elif not of_form:
                    broken.append(f"{where}: not of the form of {rule['Category']}")
                if rule["Set"] and value not in rule["Set"].split(";"):
                    broken.append(f"{where}: not one of {rule['Set']}")
    return broken


rules = [("ICE03: every column described in _Validation, every value as described", described),
         ("every component kept by a file or value of its own", key_paths),
         ("ICE38: a component in a profile kept by a value under HKCU or HKMU", ice38),
         ("ICE43: a shortcut's component kept by a value under HKCU or HKMU", ice43),
         ("ICE57: no component mixes the machine's data and a user's", ice57),
         ("ICE64: a folder made in a profile is removed", ice64),
         ("ICE69: a shortcut names only what is in its own component", ice69)]
failures = 0
for step, (what, rule) in enumerate(rules, 1):
    broken = rule()
    print(f"  {'not ok' if broken else 'ok'} {step} - {what}")
    for reason in broken:
        print(f"    {reason}")
    failures += bool(broken)
sys.exit(failures)
