-- Lavrix database structure: the contract billing worksheet's speed.
-- Versions 4.96.D001 on.

*** 4.96.D001
-- The worksheet's kinds of active, closed and new folders and of the
-- per-process conditions find each contract's folders by client and read
-- only these columns of them: an index holding them gives those rows
-- without reading each folder's wide row.
CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_Faturamento ON Rirod_Pastas (Cliente, Status, Contrato, Setor, TipoP,
  Codigo_Comp, Dt_Cad, Dt_Saida);
///
