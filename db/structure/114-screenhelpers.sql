-- Lavrix database structure: tables the shared record checks read before
-- their registries exist. Versions 1.14.D001 on.

*** 1.14.D001
-- Client identifier accounts (the client registry adds its other columns).
CREATE TABLE Rirod_ProjetoConta (
  Codigo VARCHAR(30) NOT NULL,
  Cliente VARCHAR(20) NOT NULL,
  Ativo VARCHAR(1) DEFAULT 'S',
  PRIMARY KEY (Cliente, Codigo)
);
///
