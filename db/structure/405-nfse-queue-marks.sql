-- Lavrix database structure: the NFS-e queue finds the invoices whose
-- connection-error mark is wrong without reading every sent invoice.
-- Versions 4.05.D001 on.

*** 4.05.D001
-- Only the sent invoices whose mark disagrees with their protocol: the
-- queue's recomputation after each lot reads these (normally none).
CREATE INDEX IF NOT EXISTS IX_Rirod_NotaF_SemProtocoloSemErro ON Rirod_NotaF (rps_Enviada)
  WHERE rps_Enviada = 1 AND COALESCE(protocolo_numero, '') = '' AND Erro_Conexao <> 1;
CREATE INDEX IF NOT EXISTS IX_Rirod_NotaF_ComProtocoloComErro ON Rirod_NotaF (rps_Enviada)
  WHERE rps_Enviada = 1 AND COALESCE(protocolo_numero, '') <> '' AND Erro_Conexao <> 0;
///
