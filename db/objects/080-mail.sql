-- Mail tables: the programs' role reads and writes them (the main program
-- keeps configurations and history, the database queues, the mail service
-- marks the rows).

*** 1.00.D080
--@postgres
GRANT SELECT, INSERT, DELETE, UPDATE ON Rirod_EmailConfig, Rirod_EmailAutoConfig, Rirod_EmailAutoConfigEnvio,
  Rirod_EnvioEmail TO <<ROLE>>;
--@end
///
