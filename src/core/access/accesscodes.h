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
    /* Settings row and administrative data */                                                   \
    X(Diretoria, "D7")                  /* administrative tables, counters, approval limit */    \
    X(BloqueioFichaTempo, "P6R5D5")     /* time-sheet block date */                              \
    X(BloqueioDebite, "D5R5")           /* expense block date */                                 \
    X(ContadoresFaturaCpr, "D7M7")      /* invoice and payable/receivable counters */            \
    X(ExcecaoLimiteSetor, "P7D7")       /* not limited to one's own sector */                    \
    X(StatusDebiteTodos, "R5P5D5E5")    /* every expense status (Mervot) */                      \
    X(StatusDebiteRestrito, "P4")       /* restricted expense statuses (Mervot) */               \
    /* Agenda */                                                                                 \
    X(AgendaAdministrador, "P6D6")      /* other users' deadlines; Lavweb forms; auto e-mail */  \
    X(AgendaAdministradorGlosa, "P6D6") /* 'Glosar Providência' of another user's entry */       \
    X(AgendaApagaPrazo, "P6D6")         /* deleting a deadline; correspondents' values */        \
    X(AgendaApagaPrazoSarvek, "P7")                                                              \
    X(AgendaDataPassada, "R6M6P6B6D6A6C6T6") /* past-date block override; restriction note */    \
    X(AgendaDelegaPropria, "C5P5T5D5")  /* delegate own deadline with RestringeDelegacaoAdvResp */\
    /* Case folders */                                                                           \
    X(Pastas, "P1D1R1V1")               /* opening the folder screens; visitor passes */         \
    X(PastaIncluir, "P4D4")             /* folder insert/save, movements, labour, robot import */ \
    X(PastaStatus, "P5D5")              /* folder status, other-party buttons, catalogue menus */\
    X(PastaImprimir, "P2D2V1")          /* printing, report generator, statistics */             \
    X(PastaApagar, "D6P6")              /* folder delete; swaps; Pirel configuration */          \
    X(PastaApagarPirk, "D6P6")                                                                   \
    X(MovimentacaoApagar, "D6P6")                                                                \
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
    /* Registries */                                                                             \
    X(Clientes, "D1R4P5C1")             /* client registry, prospects, CRM, client creation */   \
    X(ClientesCrmDravik, "D1R4P5C2")                                                             \
    X(ClientesRestricoesCrm, "P2D2")                                                             \
    X(AgendaContatos, "D1R4M4P5C1")                                                              \
    X(AgendaContatosDravik, "D1R4M4P5C2")                                                        \
    X(OutraParte, "P5D5C1")                                                                      \
    X(OutraParteDravik, "P5D5C2")                                                                \
    X(OutraParteOrvane, "P4D4C1")                                                                \
    X(OutraParteAgenda, "P5D5C2")                                                                \
    X(OutraParteClassificacao, "P5D5C3")                                                         \
    X(OutraParteApagar, "D7C7")                                                                  \
    X(TribunaisNavegacao, "D4C4P4T4")                                                            \
    X(GedAdvogados, "D1R4C1")           /* document-store owner type "Advogados" */             \
    X(Nivel8, "C8P8T8D8")               /* mail accounts, web-form tables, advanced filters */  \
    X(FavoritosOutros, "P6D6A6")        /* other users' favourite sites */                       \
    X(ModelosEditar, "P6")              /* template manager editing */                           \
    /* Time sheets */                                                                            \
    X(FichasTempo, "P1D1R1")                                                                     \
    X(FichaTempoValores, "P6R3D3")                                                               \
    X(FichaTempoValoresErlum, "P7R3D3")                                                          \
    X(FichaTempoListagem, "P2D2R2")                                                              \
    X(FichaTempoRevisao, "P6D5R5")                                                               \
    X(FichaTempoTimerUlmoSP, "R5D5")                                                             \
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
    /* Expenses */                                                                               \
    X(DebiteAguardandoDocumento, "P4D4R4E4")                                                     \
    X(DebiteRevisar, "D5P6R5E6")                                                                 \
    X(DebiteApagar, "P6D6R6E6")                                                                  \
    X(DebiteApagarSarvek, "P7E7")                                                                \
    X(DebiteImpressoraFechamento, "D5R5") /* closed-month bypass; service-invoice cancel */      \
    X(DebitePagamentoDados, "P6T6D5")                                                            \
    X(PagamentosDebite, "D4M3")                                                                  \
    /* Payables and receivables */                                                               \
    X(LiberaRetencao, "M6R6")                                                                    \
    X(AlterarValorReceber, "D6R6")                                                               \
    X(AlterarValorPagar, "D6M6")                                                                 \
    X(BaixaSelecaoReceber, "D4R4")                                                               \
    X(BaixaSelecaoPagar, "D4M4")                                                                 \
    X(DesbloquearRemessaReceber, "D5R5")                                                         \
    X(DesbloquearRemessaPagar, "D5M5")                                                           \
    X(EnvioCobranca, "D4R4")                                                                     \
    X(RetornoCobranca, "D4B4")                                                                   \
    X(RetornoPagamentoFornecedor, "D1M1")                                                        \
    X(BoletoReceber, "D2R2")                                                                     \
    X(BoletoPagar, "D2M2")                                                                       \
    X(ExtratoContas, "D2B4")                                                                     \
    X(CustosReceitas, "D6")                                                                      \
    X(Titulos, "P4D3A3")                                                                         \
    /* Document store */                                                                         \
    X(GedGravar, "P4D4R4M4E4C4T4")                                                               \
    X(GedIncluir, "P4D4R4M4E4C4T4")                                                              \
    X(GedApagar, "P6D6R6M6E6C6T6")                                                               \
    X(GedCancelarCheckout, "P7")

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
