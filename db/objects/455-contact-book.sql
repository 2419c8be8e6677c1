-- The e-mail addresses of the registries that the marketing list does not
-- hold yet: clients (general and invoice addresses), suppliers, prospects,
-- client contacts, lawyers and staff, and other parties. Made again on
-- every replay.

*** 4.55.D001
DROP VIEW IF EXISTS VW_rirod_Pega_emailMkt;
CREATE VIEW VW_rirod_Pega_emailMkt AS
  SELECT U.Nome, U.descricao, U.E_mail, U.Tipo, U.Subtipo, U.Owner FROM (
    SELECT C.Contato AS Nome, 'Email Geral' AS descricao, C.E_mail AS E_mail, 'Cliente' AS Tipo,
      C.Status AS Subtipo, C.Nome AS Owner
      FROM Rirod_CliFor C WHERE C.TipoCF IN ('C', 'A') AND COALESCE(C.Status, '') NOT IN ('Prospect', 'Suspect')
    UNION ALL
    SELECT '', 'Financeiro', C.email_nfse, 'Cliente', C.Status, C.Nome
      FROM Rirod_CliFor C WHERE C.TipoCF IN ('C', 'A') AND COALESCE(C.Status, '') NOT IN ('Prospect', 'Suspect')
    UNION ALL
    SELECT C.Contato, 'Email Geral', C.E_mail, 'Fornecedor', C.Status, C.Nome
      FROM Rirod_CliFor C WHERE C.TipoCF IN ('F', 'A')
    UNION ALL
    SELECT C.Contato, 'Email Geral', C.E_mail, 'Prospect', C.Status, C.Nome
      FROM Rirod_CliFor C WHERE C.TipoCF <> 'F' AND C.Status IN ('Prospect', 'Suspect')
    UNION ALL
    SELECT K.Nome, K.Descricao, K.E_mail, 'ContatoCli', '', C.Nome
      FROM Rirod_Contato_Cli K JOIN Rirod_CliFor C ON C.Codigo = K.Cliente
    UNION ALL
    SELECT A.Nome, A.GrupoAdv, A.E_mail, 'Funcionarios', A.Status, S.Descricao
      FROM Rirod_Advogado A LEFT JOIN Rirod_Setor S ON S.Codigo = A.Setor
    UNION ALL
    SELECT O.Descricao, '', O.E_Mail, 'Contatos', T.Descricao, O.GrupoContato
      FROM Rirod_Outra_Parte O LEFT JOIN Rirod_Tipo_OutraParte T ON T.Tipo = O.TipoOutraParte
  ) U
  WHERE U.E_mail IS NOT NULL AND TRIM(U.E_mail) <> ''
    AND NOT EXISTS (SELECT 1 FROM Rirod_Email_Mark M WHERE M.EMR_Email = U.E_mail);
///
