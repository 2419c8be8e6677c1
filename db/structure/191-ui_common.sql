-- Lavrix database structure: the client contacts complete (the contact
-- picker and the client's contact tabs read them) and the indexes of the
-- universal picker's searches. Versions 1.91.D001 on.

*** 1.91.D001
-- Client contacts with every column of the contact record; the key, the
-- e-mail and the first telephone take the record's names.
ALTER TABLE Rirod_Contato_Cli RENAME COLUMN id_contato TO I_Cod;
ALTER TABLE Rirod_Contato_Cli RENAME COLUMN Email TO E_mail;
ALTER TABLE Rirod_Contato_Cli RENAME COLUMN Fone TO Fone1;
--@postgres
ALTER TABLE Rirod_Contato_Cli ALTER COLUMN E_mail TYPE VARCHAR(255);
--@end
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Descricao VARCHAR(65);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Endereco TEXT;
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Logradouro VARCHAR(90);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Numero VARCHAR(10);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Complemento VARCHAR(60);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Bairro VARCHAR(25);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Cidade VARCHAR(25);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS CEP VARCHAR(9);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS UF VARCHAR(2);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Fone2 VARCHAR(30);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Fone3 VARCHAR(30);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Fone4 VARCHAR(30);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Fax VARCHAR(30);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS DATA_NASC VARCHAR(10);
-- The telephone password is kept sealed (crypto::seal) by its writer.
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS SenhaFone TEXT;
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS FormaTratamento VARCHAR(20);
ALTER TABLE Rirod_Contato_Cli ADD COLUMN IF NOT EXISTS Status INTEGER NOT NULL DEFAULT 0;
///
