// Fetches one of the site's files and decodes its bytes. Whatever goes wrong, the error names the file.
export async function load(file, decode = bytes => bytes) {
  try {
    const response = await fetch(file);
    if (!response.ok) throw new Error(`the server answered ${response.status}`);
    return await decode(await response.arrayBuffer());
  } catch (error) {
    throw new Error(`Cannot load ${file}: ${error.message}`);
  }
}
