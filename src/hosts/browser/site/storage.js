// Local storage, which a browser may deny or find full. The game then plays on from memory.

function attempt(action, name, use) {
  try {
    return use();
  } catch (error) {
    console.warn(`vostrelkelmund: cannot ${action} ${name}: ${error.message}`);
    return undefined;
  }
}

export const storage = {
  // Null when there is no such text; undefined when there is no telling.
  read: name => attempt('read', name, () => localStorage.getItem(name)),
  write: (name, text) => attempt('write', name, () => {
    localStorage.setItem(name, text);
    return true;
  }) ?? false,
  remove: name => attempt('remove', name, () => localStorage.removeItem(name)),
};
