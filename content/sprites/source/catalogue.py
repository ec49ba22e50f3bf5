"""The list of sprites being built: each art module adds its sprites here."""

ENTRIES = []


def add(name, sprite, role, **extra):
    """Registers one sprite. `extra` goes into index.json as is (list, index, anchor...)."""
    ENTRIES.append({"name": name, "sprite": sprite, "role": role, "extra": extra})


def alias(name, file_name, size, role, **extra):
    """An index entry that reuses a file written by another entry."""
    ENTRIES.append({"name": name, "file": file_name, "size": size, "role": role, "extra": extra})
