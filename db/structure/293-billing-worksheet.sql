-- Contract billing worksheet: the indexes its fee-rule kinds read by
-- (the fees of a contract by kind, the folders by phase).

*** 2.93.D001
CREATE INDEX IF NOT EXISTS IX_Rirod_Proc_Contrato_Contrato ON Rirod_Proc_Contrato (Contrato, Tipo);
CREATE INDEX IF NOT EXISTS IX_Rirod_Pastas_FaseP ON Rirod_Pastas (FaseP);
///
