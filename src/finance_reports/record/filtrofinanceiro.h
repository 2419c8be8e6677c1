#pragma once
// The state of the financial filter screen (TRel_CPR) that every report of
// the screen reads while it builds and prints: each control by its name,
// the three selection lists, the group keys, the validated period, the
// report kind and the session it runs for. The screen fills it on
// "&Preview" and "&Imprime"; the reports and the query layer read only it.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace lavrix::finance_reports {

// The report kinds of the screen (there is no kind 2 or 4).
enum class TipoRelatorioFin { ContasPagarReceber = 1, Baixas = 3, Etiquetas = 5, Gerador = 6 };

// The StatusBox index that lists every record.
inline constexpr int kStatusTodas = 12;

struct FiltroFinanceiro {
    TipoRelatorioFin tipoRelatorio = TipoRelatorioFin::ContasPagarReceber;

    // The period as PreparaFiltro validated it (FiltroDataIni, FiltroDataFim).
    QDateTime FiltroDataIni;
    QDateTime FiltroDataFim;
    // The document types to include and to exclude (empty: all, none).
    QString FiltroTipoDoc;
    QString FiltroExcluiDoc;
    // The group keys: client group code, financial group and development
    // keys as integers (0: none).
    QString FiltroGrupoCli;
    int FiltroGrupoFin = 0;
    int FiltroEmpreendimento = 0;
    // What the client-group and unit lookups show (the headings print these,
    // the conditions use the keys).
    QString textoGrupoCli;
    QString textoUnidade;

    // The masked date edits as typed ("  /  /    " when empty).
    QString DataI, DataF;
    int dataUse = 1;     // item of "Usar data de : " (items by kind)
    int tipobox = 0;     // 0 all, 1 payables, 2 receivables
    int Custobox = 0;    // 0 all, 1 fixed, 2 variable
    int StatusBox = kStatusTodas;
    int DBLookupSubStatus = 0;  // sub-status id; 0: none
    int OrdemBox = 0;
    int Cb_Filtro_Cliente = 0;  // 0 "Inicia com", 1 "Igual"
    QString Editcli;     // client or supplier code
    QString Edit3;       // client or supplier left out
    QString Edit11;      // client account
    QString EditEst;     // state (shown in the headings)
    QString EditLan;     // launch-type prefix
    QString Edit2;       // launch-type prefix left out
    QString EditCusto;   // cost-sector prefix
    QString EditBan;     // bank prefix
    QString Edit1;       // second bank prefix (counts only with EditBan)
    QString DblUnidade;  // business unit code
    int localgroup = 2;     // client's Filial: 0, 1, 2 all
    int nacionalgroup = 2;  // client's Ing: 0, 1, 2 all
    QString Edit4;       // lawsuit number prefix
    QString edtObs;      // text inside the observation
    int detalhes = 0;
    int Subgroup = 0;
    bool Checkirrf = false;
    bool cbRateio = false;
    bool cbConsolidado = false;
    bool cbDescricaoSetor = false;
    bool cbBaixaParcial = false;
    bool cbNaoMostraDesconto = false;
    bool cbMostraDesconto = false;
    bool chbValores = false;
    QString edtDataCotacao;
    QString DBLookMoeda;        // conversion currency code; empty: none
    QString DBLookMoedaSimbolo; // its symbol as shown ("US$")
    QString DBLookMoedaFiltro;  // only records in this currency (symbol); empty: any
    int rgTipoCotacao = 0;      // 0 "Mais atual", 1 "Da data da baixa"
    bool chkBoxFrenteVerso = false;
    bool cbExcel = false;
    QString edtTitulo;
    bool rdbRetrato = false;    // portrait; otherwise landscape
    QString impressora;         // the printer chosen through "&Configura"

    // The multi-selections (empty entries mean nothing).
    QStringList ListaTipoLan;
    QStringList ListaClientes;
    QStringList ListaFornecedores;

    // The session the run is for.
    QString usuario;
    QString unidadeUsuario;
    bool todasUnidades = false;
};

// A lookup's shown text for a heading; its key when the text is not known.
inline QString textoDoFiltro(const QString& texto, const QString& chave) { return texto.isEmpty() ? chave.trimmed() : texto; }

} // namespace lavrix::finance_reports
