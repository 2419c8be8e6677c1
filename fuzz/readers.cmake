# The harnesses of the readers that link the program's own libraries (the
# reader and what it calls, nothing more). Each caller defines
# lavrix_reader_harness: fuzz/CMakeLists.txt makes the libFuzzer program,
# tests/CMakeLists.txt the smoke run over fuzz/seeds/<harness>/.
lavrix_reader_harness(fuzz_transferencia LIBS lavrix_core)
lavrix_reader_harness(fuzz_titrax LIBS lavrix_timesheets)
lavrix_reader_harness(fuzz_suporte LIBS lavrix_timesheets)
lavrix_reader_harness(fuzz_impressora LIBS lavrix_expenses_model)
lavrix_reader_harness(fuzz_listanfse LIBS lavrix_invoices)
lavrix_reader_harness(fuzz_txtnfsesp LIBS lavrix_expenses_model)
lavrix_reader_harness(fuzz_respostanfse LIBS lavrix_nfse_transmission_model lavrix_nfse_transmission)
lavrix_reader_harness(fuzz_vigilo LIBS lavrix_monitoring_model)
lavrix_reader_harness(fuzz_pkcs12 LIBS lavrix_platform)
lavrix_reader_harness(fuzz_notazz LIBS lavrix_nfse_transmission_model lavrix_nfse_transmission)
