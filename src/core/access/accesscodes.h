#pragma once
// Every access code the program asks VerificaAcesso for, in one place.
//
// An access code is a sequence of pairs: an area letter and a level digit.
// Areas: P production, R receivables, M payables, B settlements,
// D administration, A file control, C registries, T contracts, E expenses,
// V visitor (only ever "V1"). Levels 1 to 8; a code lists alternatives, so
// the user passes when any one pair is met. Add a new code to the list below
// (never a literal at the call site); the tests check every entry's form.

namespace lavrix::core::access {

// X(name, code)
#define LAVRIX_ACCESS_CODES(X)                                                                   \
    /* Users */                                                                                  \
    X(Administrador, "R8M8P8B8D8A8C8T8")      /* administrator's access string, any area at 8 */ \
    X(Visitante, "V1")                        /* visitor's access string */                      \
    X(AdministradorTeste, "R8M8P8B8D8A8C8T8") /* the test 'any area at level 8' */               \
    X(RegrasComponenteTitulo, "R8D8P8") /* the component-rule editor's title panel */        \
    X(CadastroPerfilRegra, "P4")        /* the profile-rule registry: its base operations */    \
    X(PerfilSemRegra, "P7D7")           /* working without profile rules ("Administrador") */ \
    /* Settings row and administrative data */                                                   \
    X(Diretoria, "D7")                  /* administrative tables, counters, approval limit */    \
    X(TipoVaraApagar, "D7")             /* deleting a court-division type */ \
    X(DecisoesApagar, "D7")             /* deleting a decision code */ \
    X(DocumentosArquivadosEdita, "D6")  /* editing and deleting archived documents */ \
    X(VocabularioApagar, "D7")          /* deleting objects, process types, phases, loss possibilities */\
    X(BloqueioFichaTempo, "P6R5D5")     /* time-sheet block date */                              \
    X(BloqueioDebite, "D5R5")           /* expense block date */                                 \
    X(ContadoresFaturaCpr, "D7M7")      /* invoice and payable/receivable counters */            \
    X(BloqueioFinanceiroNivel1, "D1") /* financial block date under Quem_Bloqueio 1 */ \
    X(BloqueioFinanceiroNivel2, "D2") /* financial block date under Quem_Bloqueio 2 */ \
    X(BloqueioFinanceiroNivel3, "D3") /* financial block date under Quem_Bloqueio 3 */ \
    X(BloqueioFinanceiroNivel4, "D4") /* financial block date under Quem_Bloqueio 4 */ \
    X(BloqueioFinanceiroNivel5, "D5") /* financial block date under Quem_Bloqueio 5 */ \
    X(BloqueioFinanceiroNivel6, "D6") /* financial block date under Quem_Bloqueio 6 */ \
    X(BloqueioFinanceiroNivel7, "D7") /* financial block date under Quem_Bloqueio 7 */ \
    X(ExcecaoLimiteSetor, "P7D7")       /* not limited to one's own sector */                    \
    X(StatusDebiteTodos, "R5P5D5E5")    /* every expense status (Mervot) */                      \
    X(StatusDebiteRestrito, "P4")       /* restricted expense statuses (Mervot) */               \
    X(CadastroCNAE, "P4")               /* the service-code registry: every base operation */    \
    X(CadastroOficina, "P4")            /* the vehicle workshop's registries and budgets */      \
    X(OficinaVeiculos, "D4")            /* the budget's button that opens the vehicles */        \
    /* Agenda */                                                                                 \
    X(AgendaAdministrador, "P6D6")      /* other users' deadlines; Lavweb forms; auto e-mail */  \
    X(AgendaAdministradorGlosa, "P6D6") /* 'Glosar Providência' of another user's entry */       \
    X(AgendaApagaPrazo, "P6D6")         /* deleting a deadline; correspondents' values */        \
    X(AgendaApagaPrazoSarvek, "P7")                                                              \
    X(AgendaOutroSetorMervot, "P7")     /* another cost sector's or unit's deadlines (Mervot) */ \
    X(AgendaRestricaoCumprimento, "P5") /* complying deadlines of a restricted movement code */   \
    X(AgendaDataPassada, "R6M6P6B6D6A6C6T6") /* past-date block override; restriction note */    \
    X(AgendaDelegaPropria, "C5P5T5D5")  /* delegate own deadline with RestringeDelegacaoAdvResp */\
    X(AgendaHistoricoProvidencia, "P6") /* the correspondent history tab of a service order */   \
    X(AgendaDelegaPirk, "P4")           /* delegating or noting others' deadlines (Pirk) */     \
    X(AgendaCopiaDelegacao, "P5")       /* the delegation screen writes the old lawyer's copy */  \
    /* Case folders */                                                                           \
    X(Pastas, "P1D1R1V1")               /* opening the folder screens; visitor passes */         \
    X(PastaIncluir, "P4D4")             /* folder insert/save, movements, labour, robot import */ \
    X(PastaStatus, "P5D5")              /* folder status, other-party buttons, catalogue menus */\
    X(CadastroTrabalhista, "P4")        /* labour categories and items: the base operations */   \
    X(RegraTrabalhista, "P7")           /* the list-rule editor of the labour-case screen */     \
    X(PastaImprimir, "P2D2V1")          /* printing, report generator, statistics */             \
    X(PastaApagar, "D6P6")              /* folder delete; swaps; Pirel configuration */          \
    X(PastaApagarPirk, "D6P6")                                                                   \
    X(PastaApagarErlum, "P6")                                                                    \
    X(PastaConfidencial, "P6")          /* the folder search shows confidential folders */       \
    X(PastaApagarSarvek, "P7")                                                                   \
    X(PastaAdvogadoSincronia, "P5")     /* lawyer change of a synchronised folder */             \
    X(MovimentacaoApagar, "D6P6")                                                                \
    X(PastaSimplificadaApagar, "D6")    /* deleting a folder on the simplified folder screen */  \
    X(PastaAssinanteApagar, "D6")       /* deleting a signing lawyer of a folder */              \
    X(PastaContatoApagar, "D6")         /* deleting a contact of a folder */                     \
    X(PastaContatoCliente, "D1R4P3")    /* the folder contacts' "Abrir cliente" */               \
    X(ContratoAbrir, "D2")              /* opening a folder's contract from a folder screen */   \
    X(ContratoInformacao, "P4")         /* the contract description box of a folder */           \
    X(SegurancaRegistroPasta, "P8")     /* the record-security editor of a folder */             \
    X(HistoricoValorPrognostico, "P4")  /* a folder's prognosis history: every base operation */ \
    X(PastaReferenciaDemanda, "P7")     /* "Número da demanda" edit (Norvik, Tessar) */         \
    X(PastaNovoPrazoErlum, "P3")        /* new deadline, time sheet, expense buttons (Erlum) */  \
    X(PastaVisitante, "V1")             /* viewer mode of the folder screen */                   \
    X(PastaIdentCliente, "P7D7")        /* client reference edit; RodOdu audit view */           \
    X(PastaRelatorioFichas, "P2D2R2")   /* time-sheet option of the folder report */             \
    X(PastaFisica, "P4A4")              /* physical folders and loans: insert, save */           \
    X(PastaFisicaApagar, "P6A6")                                                                 \
    X(ArquivoFisicoGravar, "P4D4A4")                                                             \
    X(ArquivoFisicoIncluir, "P4A4")                                                              \
    X(ArquivoFisicoAlterar, "P4A4")                                                              \
    X(ArquivoFisicoApagar, "P6A6")                                                               \
    X(ControleArquivos, "D6P6A1")                                                                \
    X(ExportarMovimentacoes, "P3D3")                                                             \
    X(ImportacaoPublicacoes, "P3D4")                                                             \
    X(ObjetoValorConfiguracao, "P6D6") /* object value configuration; RodOdu search */           \
    X(Capas, "P4D4")                   /* invoice covers; monitoring synthetic tab */            \
    X(ConfigImportacaoPlanilha, "P6")  /* the fixed-layout import's "Configurações" tab */         \
    X(ConfigurarVigilo, "P6")          /* the monitoring robot's settings ("Configurar Vigilo") */ \
    X(AssociarVigilo, "P3D4")          /* the monitoring keyword rules, lawsuits and court acronyms */ \
    /* Registries */                                                                             \
    X(Clientes, "D1R4P5C1")             /* client registry, prospects, CRM, client creation */   \
    X(ClientesCrmDravik, "D1R4P5C2")                                                             \
    X(ClientesRestricoesCrm, "P2D2")                                                             \
    X(ClientesManter, "P6D2R4C1")       /* base right to change clients (checked silently) */    \
    X(ClientesInserir, "D3R4C3")        /* client insert; "Copiar p/ fornec." */                 \
    X(ClientesInserirProspectDravik, "D3R4C1")                                                   \
    X(ClientesEditar, "D4R5C4")         /* client edit; "Trocar Código Cli." */                  \
    X(ClientesEditarProspectDravik, "D4R5C1")                                                    \
    X(ClientesNumerar, "D2R4C3")        /* client folder number */                               \
    X(ClientesNumerarProspectDravik, "D2R4C1")                                                   \
    X(ClientesNumerarDravik, "D2R4C4")                                                           \
    X(ClientesApagar, "D8C7")           /* client delete (also Nestol) */                        \
    X(ClientesApagarAbrell, "D7C7")     /* client delete under Abrell and Lumor */               \
    X(ClientesApagarMerrow, "C7D8")                                                              \
    X(ClientesStatus, "D3R4C4")         /* "Ativar Cliente", "Ativar Prospect", "Somente cliente" */ \
    X(ClientesCodContabil, "P7D7")      /* sequential accounting code edit */                    \
    X(ClientesAbasInserirDravik, "D3R4C1") /* client tabs under Dravik: insert, prospects view */  \
    X(ClientesAbasInserirDravikCliente, "D3R4C3") /* client tabs under Dravik: insert, clients */  \
    X(ClientesContasCodigo, "D8C7")     /* identifier accounts: delete, code edit */             \
    X(ClientesContasCodigoTobrin, "P6") /* identifier account code edit under Tobrin */          \
    X(ClientesContasCodigoQuillon, "B7") /* identifier account code edit under QuillonSP/BH */   \
    X(ClientesHistoricoApagar, "D6C6")  /* deleting a contact-history row */                     \
    X(ClientesPosicaoDocumento, "D1R1") /* billing position: open the receivable */              \
    X(ClientesPosicaoNota, "D4R4")      /* billing position: open the service invoice */         \
    X(ClientesPerfilRegras, "D6")       /* adding or removing a client in profile rules */       \
    X(AgendaContatos, "D1R4M4P5C1")                                                              \
    X(AgendaContatosDravik, "D1R4M4P5C2")                                                        \
    X(OutraParte, "P5D5C1")                                                                      \
    X(OutraParteDravik, "P5D5C2")                                                                \
    X(OutraParteOrvane, "P4D4C1")                                                                \
    X(OutraParteAgenda, "P5D5C2")                                                                \
    X(AgendaContatosAbre, "D1R4P5C1")   /* contact book: opening any record of the list */        \
    X(AgendaContatosCliente, "D1R4P5C2") /* contact book: a client or a client's contact */       \
    X(AgendaContatosFornecedor, "D1M4C2") /* contact book: a supplier or a supplier's contact */  \
    X(AgendaContatosAdvogado, "D1R4C2") /* contact book: a lawyer */                              \
    X(MailMarketing, "P4")              /* e-mail marketing addresses: every base operation */    \
    X(OutraParteClassificacao, "P5D5C3")                                                         \
    X(OutraParteApagar, "D7C7")                                                                  \
    X(TipoOutraParteApagar, "D7")       /* deleting an opposing-party classification */          \
    X(LitisApagar, "D7")                /* deleting a co-litigant */                             \
    X(LitisApagarVelden, "P7")          /* deleting a non-client co-litigant (Velden) */         \
    X(RestricaoApagar, "D6")            /* deleting a client restriction note */                 \
    X(GrupoSegApagar, "D7")             /* deleting a security group */                          \
    X(RestricaoAtivar, "R6M6P6B6D6A6C6T6") /* reactivating a client restriction note */          \
    X(TribunaisNavegacao, "D4C4P4T4")                                                            \
    X(TribunaisApagar, "D7")            /* deleting a court */                                   \
    X(CodMovApagar, "D7")               /* deleting a movement code */                           \
    X(TrocaCodigoPergunta, "D8")        /* asked before a code is renamed in the whole database */ \
    X(CodigosApagar, "D8")              /* deleting a cost sector or an entry type */           \
    X(BancoApagar, "D8")                /* deleting a bank or cash account */                   \
    X(MoedaApagar, "D6")                /* deleting a currency */                                \
    X(FormatoApagar, "D8")              /* deleting a folder format */                           \
    X(TipoLancamentoGravar, "D6")       /* saving an entry type */                               \
    X(AdvogadoGravar, "D1R4C3")         /* lawyer: insert and save; costs and allocations too */ \
    X(AdvogadoEditar, "D4R5C4")         /* lawyer: starting an edit */                           \
    X(AdvogadoOK, "D1R4C1")             /* lawyer: "&OK" saves the pending change */             \
    X(AdvogadoApagar, "D8C8")           /* lawyer, its costs and allocations: delete */          \
    X(AdvogadoCargoInserir, "D4C4")     /* lawyer positions and salaries: insert */              \
    X(FornecedoresInserir, "D3R4C3")    /* supplier: insert; "Copiar p/ Cliente" */              \
    X(FornecedoresEditar, "D4R5C4")     /* supplier: starting an edit */                         \
    X(FornecedoresApagar, "D8C8")       /* supplier: delete */                                   \
    X(FornecedoresApagarNestol, "D8C7") /* supplier: delete, also asked under Nestol */          \
    X(FornecedoresSomente, "D3R4C4")    /* supplier: "Somente fornec." */                        \
    X(FornecedoresFinanceiro, "D1M1")   /* supplier: its open payables */                        \
    X(FornecedoresAbreCpr, "D1R1")      /* supplier: a payable opened from "Número" */           \
    X(CredencialTribunalSenha, "D7")    /* lawyer: showing a court password in clear */          \
    X(AdvogadoCargoApagar, "D7C7")      /* lawyer positions and salaries: delete */              \
    X(GedAdvogados, "D1R4C1")           /* document-store owner type "Advogados" */             \
    X(GedAdvogadosDravik, "D1R4C2")     /* document-store owner types that a user must hold */  \
    X(GedContrato, "D2T1")              /* to see their documents (record security) */          \
    X(GedContratoNorvik, "C6D2T1")      /* Norvik and Tessar */                                  \
    X(GedCpr, "D1R1M1")                                                                          \
    X(GedDebite, "P1D1R1M4E1")                                                                   \
    X(GedPastas, "P1D1R1V1")                                                                     \
    X(GedFornecedores, "D1M4C1")                                                                 \
    X(GedFornecedoresDravik, "D1M4C2")                                                           \
    X(GedClientes, "D1R4P5C1")                                                                   \
    X(GedClientesMervot, "D1R4P7C1")                                                             \
    X(GedAgenda, "P1D1")                                                                         \
    X(GedNotaF, "D4R4")                                                                          \
    X(NotaFInserir, "D3M3R4")           /* a new service invoice (refused silently) */          \
    X(NotaFApagar, "D8")                /* deleting a service invoice */                         \
    X(NotaFCancelar, "D5R5")            /* cancelling a service invoice */                       \
    X(NotaFClienteMervot, "D1R4P7C1")   /* the invoice register opens the client registry */     \
    X(Nivel8, "C8P8T8D8")               /* mail accounts, web-form tables, advanced filters */  \
    X(ComunicadoProcEstr, "P6D6")       /* strategic-lawsuit notices: the auto e-mail code */    \
    X(CadastroWorkflowPasta, "P6")      /* folder workflow designer */                          \
    X(FavoritosOutros, "P6D6A6")        /* other users' favourite sites */                       \
    X(ModelosEditar, "P6")              /* template manager editing */                           \
    /* Time sheets */                                                                            \
    X(FichasTempo, "P1D1R1")                                                                     \
    X(FichaTempoValores, "P6R3D3")                                                               \
    X(FichaTempoValoresErlum, "P7R3D3")                                                          \
    X(FichaTempoListagem, "P2D2R2")                                                              \
    X(FichaTempoRevisao, "P6D5R5")                                                               \
    X(FichaTempoTimerUlmoSP, "R5D5")                                                             \
    X(FichaTempoInserir, "P3D4R4")                                                               \
    X(FichaTempoAlterar, "P4D4R4")      /* edit start; "Não Cobrar" for status 0 */              \
    X(FichaTempoTodas, "D5P5R5")        /* every lawyer's entries */                             \
    X(FichaTempoApagar, "P6D6R6")                                                                \
    X(FichaTempoApagarSarvek, "P7")                                                              \
    X(FichaTempoHoraCobravel, "P5D3M3R3B5")/* the billable-time field */                         \
    X(FichaTempoStatusP4, "P4")         /* status filter for P4 users */                         \
    X(FichaTempoSetorQuillon, "P5")     /* the sector field (QUILLON) */                         \
    X(FichaTempoConfidenciais, "P6")    /* entries of confidential folders */                    \
    X(FichaTempoRemoveRateio, "P8")     /* "Cancelar Rateio": an entry leaves a fixed-fee apportionment */ \
    X(FichaTempoDataRetroativa, "P6")   /* an entry dated before the time-sheet day limit */     \
    X(FichaTempoPeriodoFaturado, "P5D5R5") /* under Tobrin, an entry in an invoiced period */    \
    X(PalmImport, "P3D3R3")                                                                      \
    /* Billing */                                                                                \
    X(Faturamento, "D3R3")              /* time-sheet and project invoices, receipts, Debite */  \
    X(FaturamentoMarvik, "D6R6")                                                                 \
    X(FaturasProvidencias, "D3M3")                                                               \
    X(FaturasProvidenciasMarvik, "D6R6")                                                         \
    X(CentralFaturamento, "D1T1R1")                                                              \
    X(CentralFaturamentoNorvik, "C6D1T1R1")                                                      \
    X(FaturaFixa, "D3T3R3")                                                                      \
    X(FaturaFixaNorvik, "C6D3T3R3")                                                              \
    X(ApagarParcelas, "D6R6")                                                                    \
    X(RateioCprHoras, "D4R4T4")                                                                  \
    X(FaturamentoMinimoCpr, "D1R1")                                                              \
    /* Contracts */                                                                              \
    X(Contratos, "D2T1")                                                                         \
    X(ContratosNorvik, "C6D2T1")                                                                 \
    X(ContratosClientes, "P4T1")                                                                 \
    X(ContratoWorkflow, "P6D6R6")                                                                \
    X(ContratoDocumentoApagar, "D7T7")                                                           \
    X(ContratoInserir, "D3T3")                                                                   \
    X(ContratoInserirNorvik, "C6D3T3")                                                           \
    X(ContratoEditar, "D4T4")                                                                    \
    X(ContratoEditarNorvik, "C6D4T4")                                                            \
    X(ContratoApagar, "D7T7")                                                                    \
    /* Expenses */                                                                               \
    X(DebiteAguardandoDocumento, "P4D4R4E4")                                                     \
    X(DebiteAlterar, "P4D4R4E4")       /* starting to change an expense */                       \
    X(DebiteTrocaClienteAbrell, "P4R4D4E4") /* an edit changing the client (Abrell, Lumor) */   \
    X(DebiteTrocaCliente, "P5R4D4E5")  /* an edit changing the client (other profiles) */       \
    X(DebitePeriodoFechado, "P6R5D5")  /* the closed periods left unchecked (standard layout) */ \
    X(DebitePeriodoFechadoUlmo, "P6")  /* an edit's closed periods left unchecked (Ulmo) */      \
    X(DebiteNaoCobrarContrato, "D4R4") /* "Não Cobrar" against the contract's rule */           \
    X(DebiteRevisar, "D5P6R5E6")                                                                 \
    X(DebiteApagar, "P6D6R6E6")                                                                  \
    X(DebiteApagarSarvek, "P7E7")                                                                \
    X(DebiteInserir, "P3R4D4E3")                                                                 \
    X(DebiteValoresCliente, "D3R3M4E6") /* client values: fields, columns */                  \
    X(DebiteFiltroValorCliente, "D3R3M4") /* the search filter "Valor cliente" */              \
    X(DebiteStatusFatura, "P6R4D4E6")   /* the invoice-status column */                         \
    X(DebiteRegistroTodos, "D5P5R5E5")  /* the record tab on others' expenses */                \
    X(DebitePagoSegAlta, "D5P6R5E6")    /* the record tab on paid expenses under Seg_Alta */    \
    X(DebiteSetorQuillon, "P5E5")       /* the sector field (Quillon) */                        \
    X(DebiteDataRetroativa, "R5D5")     /* the date field under the retroactive lock (Ulmo) */  \
    X(DebiteImpressoraFechamento, "D5R5") /* closed-month bypass; service-invoice cancel */      \
    X(DebiteConfidenciais, "P6E6")      /* expenses of others' confidential folders; client value on receipts */ \
    X(DebitePagamentoDados, "P6T6D5")                                                            \
    X(DebiteListagem, "P2R2D2E2")        /* the expense screen's listing */                     \
    X(DebiteReciboValorCliente, "P7D4R4M4E7") /* the client value on expense receipts */       \
    X(PagamentosDebite, "D4M3")                                                                  \
    /* Payables and receivables */                                                               \
    X(LiberaRetencao, "M6R6")                                                                    \
    X(AlterarValorReceber, "D6R6")                                                               \
    X(CprNossoNumero, "D6R6")           /* the own-number button of a receivable */              \
    X(AlterarValorPagar, "D6M6")                                                                 \
    X(BaixaSelecaoReceber, "D4R4")                                                               \
    X(BaixaSelecaoPagar, "D4M4")                                                                 \
    X(BaixaInsere, "D3B3")              /* inserting a payment on the payments screen */         \
    X(BaixaMestreCPR, "D8B8")           /* editing or deleting a payment of a payable/receivable */ \
    X(BaixaAltera, "B4D4")              /* editing a payment, its clearing date */              \
    X(BaixaApaga, "D6B6")               /* deleting a stand-alone payment */                     \
    X(DesbloquearRemessaReceber, "D5R5")                                                         \
    X(DesbloquearRemessaPagar, "D5M5")                                                           \
    X(EnvioCobranca, "D4R4")                                                                     \
    X(RetornoCobranca, "D4B4")                                                                   \
    X(RetornoPagamentoFornecedor, "D1M1")                                                        \
    X(BoletoReceber, "D2R2")                                                                     \
    X(BoletoPagar, "D2M2")                                                                       \
    X(ExtratoContas, "D2B4")                                                                     \
    X(CustosReceitas, "D6")                                                                      \
    X(CprTipoLivre, "D6")       /* payables/receivables screen: the type filter free */             \
    X(CprAutorizacao, "D7")     /* payables/receivables screen: the authorisation shown */          \
    X(CprInserirReceber, "D3R3") /* payables/receivables screen: a new receivable saved */         \
    X(CprInserirPagar, "D3M3")   /* payables/receivables screen: a new payable saved */            \
    X(CprFaturaReceber, "D2R2")  /* payables/receivables screen: a receivable's invoice printed */ \
    X(CprFaturaPagar, "D2M2")    /* payables/receivables screen: the invoice button on a payable */ \
    X(CprInserirBotao, "D3M3R3") /* payables/receivables screen: "&Inserir" */                      \
    X(CprInserirRegistro, "R3M3D3") /* payables/receivables screen: the new row appended */         \
    X(CprEditarReceber, "D4R4")  /* payables/receivables screen: an edit starts */                  \
    X(CprEditarPagar, "D4M4")                                                                    \
    X(CprApagarReceber, "D6R6")  /* payables/receivables screen: "&Apagar" */                      \
    X(CprApagarPagar, "D6M6")                                                                    \
    X(CprDuplicarReceber, "D3R3") /* payables/receivables screen: "&Duplicar" */                   \
    X(CprDuplicarPagar, "D3M3")                                                                  \
    X(CprStatusManual, "D7")     /* payables/receivables screen: the "Controle" tab */             \
    X(CprDepartamentoReceber, "D3R3") /* tab "Liberação": "&Departamento" */                       \
    X(CprDepartamentoPagar, "D3M3")                                                              \
    X(CprDiretoriaReceber, "D7R7") /* "&Diretoria"; "&Todas" at or above ValorMax */            \
    X(CprDiretoriaPagar, "D7M7")                                                                 \
    X(CprRejeitarReceber, "D4R4") /* "&Rejeitado" */                                             \
    X(CprRejeitarPagar, "D4M4")                                                                  \
    X(CprTodasReceber, "D4R4")   /* "&Todas" */                                                  \
    X(CprTodasPagar, "D4M4")                                                                     \
    X(CprLiberaFaixaReceber, "D5R5") /* "Liberar por faixa" */                                   \
    X(CprLiberaFaixaPagar, "D5M5")                                                               \
    X(CprBaixaReceber, "D4R4") /* "&Baixa", "Baixa por &Faixa", "Baixa por &Seleção" */         \
    X(CprBaixaPagar, "D4M4")                                                                     \
    X(CprApagarBaixaReceber, "D5R5") /* "A&pagar Bx." */                                         \
    X(CprApagarBaixaPagar, "D5M5")                                                               \
    X(CprVoltarDepReceber, "D4R4") /* "&Voltar a Dep." */                                        \
    X(CprVoltarDepPagar, "D4M4")                                                                 \
    X(Titulos, "P4D3A3")                                                                         \
    /* Document store */                                                                         \
    X(GedGravar, "P4D4R4M4E4C4T4")                                                               \
    X(GedIncluir, "P4D4R4M4E4C4T4")                                                              \
    X(GedApagar, "P6D6R6M6E6C6T6")                                                               \
    X(GedApagarDocumento, "P6D6")      /* "&Apagar" of the document screen */                   \
    X(GedSegurancaRegistro, "P8")      /* "Segurança": record-security rules on documents */    \
    X(GedCancelarCheckout, "P7")                                                                 \
    X(GedSincronia, "P7")               /* a synchronised document checked out by another user */ \
    /* Main menu and tool bar commands */                                                     \
    X(MenuFornecedores1, "D1M4C1") \
    X(MenuFornecedores1Dravik, "D1M4C2") \
    X(MenuCli1Mervot, "D1R4P7C1") \
    X(MenuN2Prospects1, "D1R4P5C1") \
    X(MenuN2Prospects1Mervot, "D1R4P7C1") \
    X(MenuN1Advogados1, "D1R4C1") \
    X(MenuN1Advogados1Dravik, "D1R4C2") \
    X(MenuN6GruposdeAdvogados1, "D5C3") \
    X(MenuN3ManutenonosGrupos1, "D6C3") \
    X(MenuN4Manutenonoscustosdehora1, "D5") \
    X(MenuOperaes1, "D4") \
    X(MenuTiposdeDebites1, "D4") \
    X(MenuInstncias1, "P5D5") \
    X(MenuComarcas1, "P5D5") \
    X(MenuTribunais1, "P5D5") \
    X(MenuCdigoMovimentao1, "P5D5") \
    X(MenuDecises1, "P5D5") \
    X(MenuN1CausadePedir1, "P5D5") \
    X(MenuPedido1, "P5D5") \
    X(MenuN3CausaReal1, "P5D5") \
    X(MenuN4Motivos1, "P5D5") \
    X(MenuN8TiposdeProjetos1, "P5D5") \
    X(MenuN9FasedoProjeto1, "P5D5") \
    X(MenuAPossibiliadedeFracasso1, "P5D5") \
    X(MenuBPapeldoClilentenaDemanda1, "P5D5") \
    X(MenuOutraParte1, "P5D5C3") \
    X(MenuClassificao1, "P5D5C1") \
    X(MenuClassificao1Orvane, "P4D4C1") \
    X(MenuClassificao1Dravik, "P5D5C2") \
    X(MenuENomenclaturadeVaras1, "P5D5") \
    X(MenuDVaras1, "P5D5") \
    X(MenuFRito1, "P5D5") \
    X(MenuGEsferas1, "P5D5") \
    X(MenuHFormato1, "P5D5") \
    X(MenuIStatusdeLitisconsrcio1, "P4M4C4D4") \
    X(MenuJTiposdeObjeto1, "P5D5") \
    X(MenuLesgislao1, "P6D5T1") \
    X(MenuPalavraChave1, "P6D5T1") \
    X(MenuAssunto1, "P6D5T1") \
    X(MenumnuPrioridadeProc, "P5D5") \
    X(MenumnuHierarquia, "P5D5") \
    X(MenuUnidade1, "D4") \
    X(MenuBancos1, "D4") \
    X(MenuTiposdeLanamento1, "D4") \
    X(MenuSetoresdeCusto1, "D4C4") \
    X(MenuDRateio1, "D4") \
    X(MenuTiposdeMoeda1, "D4") \
    X(MenuValordasMoedas1, "D3R3") \
    X(MenuGTipoContatocomCliente1, "D5") \
    X(MenuN2TiposdeContratos1, "D5") \
    X(MenuFeriados1, "D2") \
    X(MenuTiposdeDocumentos1, "D4") \
    X(MenuN5GruposdeClientes1, "M5C5D5") \
    X(MenuN6SubgruposdeClientes1, "M5C5D5") \
    X(MenuN7GruposFinanceiros1, "P4") \
    X(MenuEmpreendimentos1, "P4") \
    X(MenuAMetaDadosGED1, "P5D5") \
    X(MenuBCdigoCNAE1, "D6") \
    X(MenuN10IdentificadordaProposta1, "P5D5") \
    X(MenuESubStatusProposta1, "P5D5") \
    X(MenuFTipodeContratoParte1eParte21, "D2T1") \
    X(MenuI1, "P4D4") \
    X(MenuCadastrarPrfil1, "D6") \
    X(MenuBancoCobrana1, "P4") \
    X(MenuXInformaeseRestries1, "P2D2") \
    X(MenuXUsuriosLavweb1, "D6") \
    X(MenuQListagemformulriosLavrix1, "P2D2") /* correspondents' web-form answers and deadlines */ \
    X(MenuN110, "D6") \
    X(MenuN2gruposdeSegurana1, "D6") \
    X(MenuConfiguraes2, "D4") \
    X(MenuNovosParmetros1, "D4") \
    X(MenuControleVersao1, "P8") \
    X(MenuN1Montadoras1, "D4") \
    X(MenuN2Modelos1, "D4") \
    X(MenuN3TiposdeServio1, "D4") \
    X(MenuN4TiposdeServio1, "D4") \
    X(MenuN5Ormento1, "D4") \
    X(MenuFichasTempo1, "P1D1R1") \
    X(MenuFichasTempoSimplificada1, "P1D1R1") \
    X(MenuN3RevisoFichasTempo1, "P6D5R5") \
    X(MenuN4FichasTempomododeinsero1, "P1D1R1") \
    X(MenuN1Debites, "P1D1R1M4E1") \
    X(MenuN2Debites, "P1D1R1M4") \
    X(MenuArquivoGeradoPeloSistema1, "D3R3") \
    X(MenuPALMTitrax1, "P3D3R3") \
    X(MenuN4ImportarDebite1, "D3R3") \
    X(MenuN3StatusWorkFlowPastas1, "P6") \
    X(MenuN4WorkFlowdeContrato1, "P6D6R6") \
    X(MenuN7PrazoseAgenda1, "P1D1") \
    X(MenuImportar2, "P3D4") \
    X(MenuLayoutFixo1, "P3D4") \
    X(MenuNovasDistribuies1, "P3D4") \
    X(MenuN7Documentos1, "P1D1") \
    X(MenuN0Contratos1, "D2T1") \
    X(MenuN0Contratos1Norvik, "C6D2T1") \
    X(MenuN0Contratos1Tessar, "C6D2T1") \
    X(MenuN1ExportarMovimentacoes1, "P3D3") \
    X(MenuControledeArquivos1, "D6P6A1") \
    X(MenuContratosdeClientes1, "P4T1") \
    X(MenuInstrumentos1, "P6T1") \
    X(MenuN3Status1, "P6D5T1") \
    X(MenuRecisao1, "P6D5T1") \
    X(MenuGarantia1, "P6D5T1") \
    X(MenuDEmailMarketing1, "C4D6") \
    X(MenuFaturas1, "D3R3") \
    X(MenuFaturas1Marvik, "D6R6") \
    X(MenuFaturasdeDebite1, "D3R3") \
    X(MenuFaturasdeDebite1Marvik, "D6R6") \
    X(MenuN3FaturadeProjetosProcessos1, "D3R3") \
    X(MenuN3FaturadeProjetosProcessos1Marvik, "D6R6") \
    X(MenumnuCentralFaturamento, "D1T1R1") \
    X(MenuN5FaturasdeProvidnciasOS1, "D3M3") \
    X(MenuN5FaturasdeProvidnciasOS1Marvik, "D6R6") \
    X(MenuContasaPagarRebecer1, "D1M1") \
    X(MenuContasaReceber1, "D1R1") \
    X(MenuCPRBaixadas1, "D3B3") \
    X(MenuCPRBaixadas1Segundo, "D7B7") \
    X(MenuDebitePagasAPagar1, "D4M3") \
    X(MenuNotasFiscais1, "D4R4") \
    X(MenuImportarNFSe1, "D4R4") \
    X(MenuN8ProvisaodeImpostos1, "D4R4") \
    X(MenuN8Oramento1, "D4R4") \
    X(MenuN9VnculodeNotaFiscalaFaturaaPagar1, "D4M4") \
    X(Menuenviacob, "D4R4") \
    X(MenuRecebCob, "D4B4") \
    X(MenuBGerenciadordeBoleto1, "D2R2") \
    X(MenuBGerenciadordeBoleto1Alternativo, "D2M2") \
    X(MenuCRetornodePagamentoFornecedor1, "D1M1") \
    X(MenuDConciliacaoBancaria1, "D3B3") \
    X(MenuDConciliacaoBancaria1Segundo, "D7B7") \
    X(MenuEGeradorArquivoLEDES1, "D3R3") \
    X(MenuFluxodeCaixa1, "D6") \
    X(MenuFluxodeCaixaConsolidado1, "D6") \
    X(MenuN3FluxodecaixaConsolidadeAvanado1, "D6") \
    X(MenuN4DocumentosGED1, "P6") \
    X(MenuN4DocumentosGED1Elbrin, "P4") \
    X(MenumnuEstatisticasProcessos, "P2D2V1") \
    X(MenuAuditoria1, "P7D7") \
    X(MenuContasaPagareReceber1, "D2M2R2") \
    X(MenuContasBaixadas1, "B2D2") \
    X(MenuSaldodeContasBancarias1, "D2B4") \
    X(MenuSaldoBancrio1, "D2B4") \
    X(RelatorioFinanceiroTodos, "D2")   /* financial filter: both payables and receivables (silent) */ \
    X(RelatorioFinanceiroPagar, "M2")   /* financial filter: payables (silent) */ \
    X(RelatorioFinanceiroReceber, "R2") /* financial filter: receivables (silent) */ \
    X(TarifasBancarias, "D5")           /* posting bank fees */ \
    X(FluxoCaixaTodos, "D6")            /* cash flows: every record kind */ \
    X(LiberaPagamentoFluxo, "D7")       /* releasing payables from the cash flow */ \
    X(MenuN5PastasProjetos1, "P2D2V1") \
    X(MenuN61, "D3R3") \
    X(MenuN7ListagemdeContatosCRM1, "D4R4") \
    X(MenuListagemdeMovimentao1, "D1P1") \
    X(MenuN9ListagemdeContratos1, "D1") \
    X(MenuN10CopiadeCheque1, "D2M2") \
    X(MenuBEtiquetaFinanceira1, "D2M2R2") \
    X(MenuCCasosdeClientes1, "D2B4") \
    X(MenuDAcompanhamentodeprocessos1, "P1D1R1") \
    X(MenuEFTAnalticoporAdvogado1, "P2D2R4") \
    X(MenuFRelatriodeServios1, "P2D2V1") \
    X(MenuGRelatriodeContingnciasFiscais1, "P2D2V1") \
    X(Menuributos1, "P2D2V1") \
    X(MenuPossibilidadedePerda1, "P2D2V1") \
    X(MenuIGeradordeRelatrios1, "P2D2V1") \
    X(MenuN1EvoluomensaldeCPR1, "D6") \
    X(MenuMCapadefaturaFarrago1, "P4D4") \
    X(MenuRelatoriodeComissionamento1, "P4") \
    X(MenuPGeradorFinanceiro, "D2M2R2") \
    X(MenuN3TrocarClientesnosProcessos1, "D6P6") \
    X(MenuN4TrocaAdvogados1, "D6P6") \
    X(MenuN5TrocaNumerodepastas1, "D6P6") \
    X(MenuConfigurarImportador1, "D6P6") /* the workbook import layouts */ \
    X(MenuNGestaoProcesso, "P2D2") /* the case-management workbook of a client's whole portfolio */ \
    X(MenuImportaodeTtulos1, "P4D3A3") \
    X(MenuImportaodeinformaesdeTtulos1, "P4D3A3") \
    X(MenumenuExportacaoTitulo, "P4D3A3") \
    X(MenuN5RetornoImportaoWendal1, "P4D3A3") \
    X(MenuExportarArquivo1, "P4D3A3") \
    X(MenuConfigurao1, "D6P6") \
    X(RetornoWendalReexporta, "P7") /* listing paid installments already returned */ \
    X(MenuN1Importao1, "P4D3A3") \
    X(MenuN2Inconsistncias1, "P4D3A3") \
    X(MenuN1LanamentosContbeis1, "D1M1") \
    X(MenuCopiarcontra1, "C6D3") \
    X(MenuN1Arquivosdobancodedados1, "P6D6") \
    X(MenuN2Arquivosdeumdiretrio1, "P5D5") \
    X(MenumenuTrocaFatFT, "D3R3") \
    X(MenuFMigrarDysesparaoGED1, "P6") \
    X(MenuFMigrarDysesparaoGED1Ostrem, "P4") \
    X(MenuLManutenonacriaodepeas1, "P5D5") \
    X(MenuNConfiguraodeLogos1, "P4D3A3") \
    X(MenuOMigradorDados, "P1D1R1M4E1") \
    X(MenuN26, "D3M3R3") \
    X(MenuServidores1, "D7P7") \
    X(MenuImportarArquivo1, "P4D3A3") \
    X(MenuConfigurarMovimentao1, "D6P6") \
    X(MenuConfigurarWorkflow1, "D6P6") \
    X(MenuConfigurar1, "D6P6") \
    X(MenuConfiguracoes1, "D6P6") \
    X(MenuLog1, "D6P6") \
    X(MenuspbtnCOP1, "C6") \
    X(MenuSpeedButton19, "P1D1R1") \
    X(MenuSpeedButton4, "P1D1R1M4E1") \
    X(MenuSpeedButton8, "D1M1") \
    X(MenuSpeedButton12, "D1R1") \
    X(MenuSpeedButton5, "D3R3") \
    X(MenuSpeedButton5Marvik, "D6R6") \
    X(MenuSpeedButton7, "D3R3") \
    X(MenuSpeedButton7Marvik, "D6R6") \
    /* Small code registries: the base-form operations */                                        \
    X(CodigosCadastro, "P4")            /* save, insert, OK (and most deletes and edits) */       \
    X(CodigosEditar, "P6")              /* editing a financial group or a venture */              \
    X(CodigosPequenosApagar, "P7")      /* deleting a financial group or a venture */             \
    X(CodigosFinanceiros, "P5")         /* CPR sub-statuses and document types */                \
    X(CodigosContrato, "P4T1")          /* rescission and guarantee types, legislation, keywords */ \
    X(CodigosInstrumento, "P6")         /* client contract instrument kinds: every operation */    \
    X(ContratoClienteGravar, "P4")      /* client contract instruments: save, insert, edit, OK, "Prazo:" */ \
    X(ContratoClienteApagar, "P6")      /* deleting a client contract instrument */               \
    X(Propostas, "P4")                  /* proposals to clients: every base operation */          \
    X(PropostasDravik, "C1")            /* proposals under Dravik: every operation but OK */      \
    X(GruposEconomicos, "M5C5D5")       /* economic groups and client subgroups */               \
    X(GruposEconomicosApagar, "D7")     /* deleting an economic group */ \
    X(CodigosRegistroApagar, "D7")      /* deleting a client role, contract type or sphere */   \
    X(NivelImportanciaApagar, "D8")     /* deleting an importance level */ \
    X(ConfiguracaoEmail, "P7D7")        /* the mail screen's sender configurations */ \
    X(EmailOutroUsuario, "P7")          /* the mail screen: another user's or unit's configuration */

#define LAVRIX_DECLARE_ACCESS_CODE(name, code) inline constexpr const char name[] = code;
LAVRIX_ACCESS_CODES(LAVRIX_DECLARE_ACCESS_CODE)
#undef LAVRIX_DECLARE_ACCESS_CODE

struct NamedAccessCode {
    const char* name;
    const char* code;
};

#define LAVRIX_LIST_ACCESS_CODE(name, code) NamedAccessCode{#name, code},
inline constexpr NamedAccessCode allAccessCodes[] = {LAVRIX_ACCESS_CODES(LAVRIX_LIST_ACCESS_CODE)};
#undef LAVRIX_LIST_ACCESS_CODE

} // namespace lavrix::core::access
