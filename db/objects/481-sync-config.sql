-- SyncDePara(installation, table, code): the code the synchronisation agent
-- stores for a coded column received from a client installation. The
-- mapping of that installation and table whose reg_de matches the code
-- (LIKE, without regard to case), else its "**" row, else the code
-- unchanged. The SQLite version is registered by the program
-- (src/integrations/data/syncconfigdados.cpp) and must give the very same
-- results.

*** 4.81.D001
--@postgres
CREATE OR REPLACE FUNCTION SyncDePara(p_servidor TEXT, p_tabela TEXT, p_codigo TEXT) RETURNS TEXT
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(
    (SELECT D.reg_para FROM Rirod_Sync_DePara D
      WHERE D.servidor = p_servidor AND D.tabela_ident = p_tabela AND p_codigo ILIKE D.reg_de ESCAPE ''
      ORDER BY D.id LIMIT 1),
    (SELECT D.reg_para FROM Rirod_Sync_DePara D
      WHERE D.servidor = p_servidor AND D.tabela_ident = p_tabela AND D.reg_de = '**'
      ORDER BY D.id LIMIT 1),
    p_codigo)
$$;
--@end
///
