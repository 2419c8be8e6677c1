-- The contacts report reads each receivable's first contact and its latest
-- matching one by the receivable's id, and a client's contact history by
-- client and date.

*** 4.70.D001
CREATE INDEX IF NOT EXISTS IX_Rirod_Contato_Cpr ON Rirod_Contato (Cpr_Ident, Data, Id_Cont);
CREATE INDEX IF NOT EXISTS IX_Rirod_Contato_Cliente_Data ON Rirod_Contato (Cliente, Data);
///
