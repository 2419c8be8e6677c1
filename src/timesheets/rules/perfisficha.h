#pragma once
// What each installation profile changes in the time-sheet screens, as one
// table of profile → behaviour (the search, the entry, the review, the
// listings and the imports read it; no screen tests a profile itself).
#include <QString>
#include <QStringList>

namespace lavrix::timesheets {

struct ComportamentoFicha {
    // New entries.
    bool carregaUltimaFicha = true;       // carry-over of the previous entry (not Tobrin)
    bool advogadoDoUsuarioAoInserir = false; // QUILLONSP, QUILLONBH, QUILLONRJ
    QString modeloDescricao;              // Bexmor's description template
    bool setor122Para112 = false;         // Erlum
    // Rights.
    QString acessoApagar;  // empty: FichaTempoApagar
    QString acessoValores; // empty: FichaTempoValores
    bool setorSomenteComP5 = false;       // QUILLONRJ, QUILLONSP, QUILLONBH
    bool bloqueioGeralDataRetroativa = false; // Ulmo-SP, Ulmo-RIO (with the parameter)
    bool timerSoFechamento = false;       // Ulmo-SP: the project timer checks only the closed period, without exemptions
    // Search.
    bool statusInicialTodos = false;      // Tobrin, Orvane, Rilk8
    QString ordenacaoInicial;             // empty: "Cliente" ("Advogado" in list mode)
    QString calendarioInicial;            // empty: the screen's default
    bool primeiraPesquisaVazia = false;   // Abrell, Lumor
    bool periodosParaTras = false;        // Tobrin: "7 dias" and the like count back
    bool ordenacaoMoeda = false;          // Tobrin
    bool todosSetoresDoGrupo = false;     // Abrell, Lumor
    bool clienteIgual = false;            // Marvik
    bool escondeExclusaoSolicitante = false; // Tobrin
    bool faturaQualquerTipoDoc = false;   // Orvane: receivables of any document type
    bool renomeiaEmpreendimento = false;  // QUILLONSP, QUILLONBH: "Classificação"
    // Printing options.
    bool imprimeDescPasta = false;        // Lodrim
    bool imprimeOutraParte = false;       // Orvane
    bool imprimeObsContrato = false;      // QUILLONSP, QUILLONBH
    bool subTotalPorMoeda = false;        // Tobrin: "Imprime Sub-Total por Moeda"
    bool rotulosApontadoAprovado = false; // Tobrin: "T. Apontado" and "T. Aprovado"
    // Review.
    bool revisaoSemModeloRelatorio = false; // Ostrem, Zeph: the report model box hidden
    bool revisaoModeloFatura = false;       // Rilk8: starts on "Modelo de Fatura"
    bool revisaoAgrupaCliente = false;      // Zeph: grouped by client, folder and process
    bool revisaoNotaFora = false;           // Velden: the out-of-franchise note removal
    bool revisaoImportaFT = false;          // Norvik: "Importar &FT"
    // Projects and the analytic billing check.
    bool contaComoCaso = false;             // Tobrin, Elbrin: the client account is the "caso"
    bool analiticoPorCliente = false;       // Tobrin: the client choice of the analytic report
    bool analiticoProprioAdvogado = false;  // Tobrin: without P5 only the user's own lawyer
    bool analiticoSemEmpresa = false;       // Tobrin: no firm name in the page header
};

const ComportamentoFicha& ComportamentoDaInstalacao(const QString& instalacao);

} // namespace lavrix::timesheets
