-- Lavrix database structure: the text of a service-invoice item.
-- Versions 3.92.D001 on.

*** 3.92.D001
-- An item's text holds what one NFS-e's service description carries (2000
-- characters), the longest the invoice screens write; a longer one is
-- refused before the save (SQLite does not limit a text's length).
--@postgres
ALTER TABLE Rirod_NotaFDet ALTER COLUMN Descricao TYPE VARCHAR(2000);
--@end
///
