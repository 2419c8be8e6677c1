#pragma once
// The expense screen's states as tables: the buttons by record state, the
// record tab's enabling, the rights and installation that shape the screen
// when it opens and the screen-wide mode of a demanded expense.
#include <QDate>
#include <QString>

namespace lavrix::expenses {

struct BotoesDebite {
    bool ok = true;
    bool gravar = false;
    bool cancelar = false;
    bool apagar = true;
    bool inserir = true;
    bool editar = true;
    bool cancelarDebite = false;
    bool aguardDocumento = true;
    bool gradeEPainel = true; // the grid enabled and the bottom panel shown
    bool painelRegistro = true; // the record panel and "Controle"
};
// editando: edit or insert. confirmaEdicao: Confirma_edicao_debite or
// UsaRateioUCusteio, outside the component-rule configuration mode.
BotoesDebite BotoesDoEstadoDebite(bool editando, bool canceladoVisivel, bool confirmaEdicao);

struct AbaRegistroDebite {
    bool editando = false;
    int status = 0;
    QString debPago;
    bool acessoTodos = false;  // "D5P5R5E5"
    bool criador = false;      // the user wrote the record
    bool segAlta = false;      // settings row's Seg_Alta
    bool acessoPagos = false;  // "D5P6R5E6"
};
// Whether the record tab (and the integration tab with it) is enabled.
bool AbaRegistroHabilitada(const AbaRegistroDebite& a);

// The rights and profile as the screen opens (creation, showing, inicia).
struct DireitosTelaDebite {
    QString instalacao;
    bool layoutIntegracao = false;
    bool todosStatus = false;       // "R5P5D5E5"
    bool statusRestrito = false;    // "P4"
    bool valoresCliente = false;    // "D3R3M4E6"
    bool filtroValorCliente = false; // "D3R3M4"
    bool statusFatura = false;      // "P6R4D4E6"
    bool revisar = false;
    bool setorQuillon = false;      // "P5E5"
    bool bloquearPagoAoAdv = false; // BloquearCampoPagoAoAdv
    bool todasUnidades = false;
};

struct LayoutTelaDebite {
    QString legendaAdvogado = QStringLiteral("Advogado");
    QString legendaAdvogadoCreditar = QStringLiteral("Advogado a creditar");
    QString legendaAdvServ = QStringLiteral("Advogado  (se diferente do a creditar)");
    QString legendaCliente = QStringLiteral("Cliente");
    QString legendaConta = QStringLiteral("Conta identificadora");
    QString legendaTipo = QStringLiteral("Tipo de debites");
    bool filtroAdvogado = true;  // the lawyer filter enabled
    bool advogadoProprio = false; // the filter holds the user's lawyer
    bool listaStatus = true;
    bool escolhaTipo = true;     // "Debite"/"Adiantamento"
    bool setor = true;
    bool unidades = true;
    bool pagoAoAdv = true;
    bool revisado = true;
    bool valoresCliente = true;
    bool filtroValorCliente = true;
    bool colunaStatusFatura = true;
    bool colunasIntegracaoOcultas = false; // currency, client unit value, invoice status, invoice, sector
    bool listagemSimples = false;
    bool comSubTotais = true;
    bool comNumeroProprio = false;
};
LayoutTelaDebite LayoutDaTelaDebite(const DireitosTelaDebite& d);

// The date field under Ulmo's retroactive lock: enabled only for an expense
// dated after both the closing date and the expense lock date (an absent
// date locks nothing).
bool DataDebiteLiberada(const QDate& data, const QDate& fechamento, const QDate& bloqueioDebite);

// The demanded-expense mode: 0 normal, 10 waiting for the expense a movement
// demands, 11 that expense was saved or cancelled.
enum class ModoDebiteObrigatorio { Normal = 0, Aguardando = 10, Concluido = 11 };

} // namespace lavrix::expenses
