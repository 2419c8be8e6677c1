// TForm_ficha: the handlers of single fields and of the list tab: the time
// calculators and the billable time that follows the worked time, the
// date field under the general retroactive-date block, the requester
// lists, the print options that change the grid, and the editable list of
// list mode.
#include "timesheets/screens/tform_ficha.h"

#include "timesheets/screens/ambienteficha.h"

#include "timesheets/data/consultasficha.h"
#include "timesheets/rules/acessosficha.h"
#include "timesheets/screens/modelofichas.h"
#include "timesheets/screens/paineldadosficha.h"
#include "timesheets/screens/painelimpressaoficha.h"
#include "timesheets/screens/painellistaficha.h"
#include "timesheets/screens/painelpesquisaficha.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/seletores.h"
#include "ui_common/tform_calchora.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace lavrix::timesheets {

namespace {

// The calculator works on a record of the entry's time fields.
void preparaRegistroCalculo(db::RecordSet& rs, const FichaTempo& f)
{
    // abreCalculadora reads five of these seven fields back by the same names, so a name changed
    // here must change there too; TipoF and Data only go in.
    rs.addField(QStringLiteral("TipoF"), db::ColumnType::Integer);
    rs.addField(QStringLiteral("TempoSimplificado"), db::ColumnType::Text, 5);
    rs.addField(QStringLiteral("Tempo"), db::ColumnType::Text, 5);
    rs.addField(QStringLiteral("Hora_inicio"), db::ColumnType::DateTime);
    rs.addField(QStringLiteral("HoraFim"), db::ColumnType::DateTime);
    rs.addField(QStringLiteral("Obs"), db::ColumnType::Text);
    rs.addField(QStringLiteral("Data"), db::ColumnType::DateTime);
    rs.open();
    rs.append();
    rs.setValue(QStringLiteral("TipoF"), f.tipoF);
    rs.setValue(QStringLiteral("TempoSimplificado"), f.tempoSimplificado);
    rs.setValue(QStringLiteral("Tempo"), f.tempo);
    // An invalid time goes in as a null value. A null QVariant converts back to an invalid
    // QDateTime, so an entry without a start or end time does not gain one on the way through.
    rs.setValue(QStringLiteral("Hora_inicio"), f.horaInicio.isValid() ? QVariant(f.horaInicio) : QVariant());
    rs.setValue(QStringLiteral("HoraFim"), f.horaFim.isValid() ? QVariant(f.horaFim) : QVariant());
    rs.setValue(QStringLiteral("Obs"), f.obs);
    rs.setValue(QStringLiteral("Data"), QDateTime(f.data, QTime(0, 0)));
}

} // namespace

// Connects the data, search and list panels to the handlers below. The name and picker callbacks
// capture nothing and work from their arguments alone.
void TForm_ficha::ligaCampos()
{
    ui::conecta(m_dados, &PainelDadosFicha::horasSairam, this, [this] { horasSairam(); });
    ui::conecta(m_dados, &PainelDadosFicha::calculadora, this, [this](int alvo) { abreCalculadora(alvo); });
    ui::conecta(m_pesquisa, &PainelPesquisaFicha::clienteSaiu, this, [this](const QString& cliente) {
        // An existing client brings its contacts to the requester filter.
        db::Database& db = core::database();
        // A code that matches no client leaves the filter with the contacts it already had.
        if (ClienteExiste(db, cliente)) m_pesquisa->defineSolicitantes(ContatosCliente(db, cliente, false));
    });
    m_lista->defineNomes([](PainelListaFicha::Coluna c, const QString& codigo) {
        // Columns outside this table, such as Conta and Pasta, look up to an empty field name.
        static const QHash<int, QString> campos{{PainelListaFicha::Cliente, QStringLiteral("Cliente")},
                                                {PainelListaFicha::Tipo, QStringLiteral("Tipo")},
                                                {PainelListaFicha::Setor, QStringLiteral("Setor")},
                                                {PainelListaFicha::Unidade, QStringLiteral("Unidade")}};
        return NomeCodigoFicha(core::database(), campos.value(c), codigo);
    });
    m_lista->defineSeletor([](PainelListaFicha::Coluna c, const QString& atual, const FichaTempo& linha) {
        switch (c) {
        case PainelListaFicha::Cliente: return ui_common::escolheCodigo(QStringLiteral("Iniciacli"), atual);
        // Accounts and folders are picked within the row's own client, so these two cases also
        // pass linha.cliente.
        case PainelListaFicha::Conta: return ui_common::escolheCodigo(QStringLiteral("IniciaCon"), atual, linha.cliente);
        case PainelListaFicha::Tipo: return ui_common::escolheCodigo(QStringLiteral("IniciaTipoServico"), atual);
        case PainelListaFicha::Pasta: return ui_common::escolheCodigo(QStringLiteral("IniciaPastaCliente"), atual, linha.cliente);
        case PainelListaFicha::Setor: return ui_common::escolheCodigo(QStringLiteral("IniciaSetor"), atual);
        case PainelListaFicha::Unidade: return ui_common::escolheCodigo(QStringLiteral("IniciaUnidade"), atual);
        // Returning the current code means that nothing was picked, which suits the columns
        // without a picker.
        default: return atual;
        }
    });
    ui::conecta(m_lista, &PainelListaFicha::edicaoPedida, this, [this] { edicaoDaLista(); });
    ui::conecta(m_lista, &PainelListaFicha::clienteAlterado, this, [this] {
        // The client checks of the data tab run on the list's row too.
        if (m_modo == Modo::Navegando) return;
        FichaTempo f = digitada();
        SaidaCliente(core::database(), contextoCampos(), f, m_solicitantesDe);
        ExecutaSaidaCliente(core::database(), f);
        // Stored for an edit as well as an insert: in list mode digitada() starts from m_nova in
        // both. Without this, fields the row does not carry would fall back to their values from
        // before the client change.
        m_nova = f;
        m_lista->mostraLinha(f);
    });
    ui::conecta(m_lista, &PainelListaFicha::linhaMudou, this, [this](int numero, int anterior) { linhaDaListaMudou(numero, anterior); });
}

// Gives the entry as typed by laying the fields of the panel in use over a base record. The base
// is m_nova for an insert and for a list row being edited, otherwise m_lida, or a default entry
// when nothing was read.
FichaTempo TForm_ficha::digitada() const
{
    // A row of the list being changed keeps its other fields in m_nova.
    const bool nova = m_modo == Modo::Inserindo || (m_modoLista && m_modo == Modo::Editando);
    const FichaTempo base = nova ? m_nova : m_lida.value_or(FichaTempo{});
    return m_modoLista ? m_lista->le(base) : m_dados->le(base);
}

QString TForm_ficha::nomeBloqueado() const { return core::datamGer().LeParametroTexto(QStringLiteral("NomenclaturaFTBloqueado")); }

OpcoesImpressaoFicha TForm_ficha::opcoesImpressao() const { return pnlImpressao->opcoes(); }

FiltroFichas TForm_ficha::filtroPesquisa() const { return m_pesquisa->filtro(); }

// ---------------------------------------------------------------- times

void TForm_ficha::aplicaHorasCobraveis(FichaTempo& f) const
{
    RegraHorasCobraveis r;
    r.inserindo = m_modo == Modo::Inserindo;
    r.acessoHoraCobravel = acessoFicha(acessos::FichaTempoHoraCobravel);
    r.editaHoraCobravel = parametroFicha("FichaTEditHoraCob");
    // m_lida keeps the stored entry during an edit, so this is the time before the change; it is
    // empty when no entry was read.
    r.tempoAntesEdicao = m_lida ? m_lida->tempo : QString();
    AjustaHorasCobraveis(f, r);
}

void TForm_ficha::horasSairam()
{
    // Leaving a time field of an entry that is only being browsed must not recalculate it.
    if (m_modo == Modo::Navegando) return;
    FichaTempo f = digitada();
    aplicaHorasCobraveis(f);
    // Just the two times go back to the panel, so whatever else is typed there stays untouched.
    m_dados->defineTempos(f.tempoSimplificado, f.tempo);
}

void TForm_ficha::abreCalculadora(int alvo)
{
    // The calculator puts a browsed entry into edit first.
    if (m_modo == Modo::Navegando && !iniciaEdicao()) return;
    // Read after the edit has begun, because digitada() chooses its base by the current mode.
    FichaTempo f = digitada();
    db::RecordSet rs;
    preparaRegistroCalculo(rs, f);
    // The order of the names has to match alvo, which indexes this list: 0 is btnCalcHoras and 1
    // is btnCalcHorasCobraveis. QList::value gives a null pointer for an index outside the list.
    QList<QWidget*> botoes;
    for (const char* nome : {"btnCalcHoras", "btnCalcHorasCobraveis"})
        if (auto* b = m_dados->findChild<QWidget*>(QString::fromLatin1(nome))) botoes << b;
    ui_common::AbreCalculoHoras(&rs, alvo, botoes.value(alvo), botoes, this);
    // The record is a local read straight after the call, so the calculator has to be finished
    // with it by then. No result is tested: a record left alone simply returns the values it was
    // filled with.
    f.tempoSimplificado = rs.value(QStringLiteral("TempoSimplificado")).toString();
    f.tempo = rs.value(QStringLiteral("Tempo")).toString();
    f.horaInicio = rs.value(QStringLiteral("Hora_inicio")).toDateTime();
    f.horaFim = rs.value(QStringLiteral("HoraFim")).toDateTime();
    f.obs = rs.value(QStringLiteral("Obs")).toString();
    // The calculator may have changed the times, so the rule that runs on leaving a time field
    // runs here too.
    aplicaHorasCobraveis(f);
    if (m_modo == Modo::Inserindo) m_nova = f;
    m_dados->mostra(f, DescricaoPasta(core::database(), f.pasta));
}

// ---------------------------------------------------------------- date field

BloqueioDataFicha TForm_ficha::bloqueioData() const
{
    // The two dates are filled in only when the block applies. Callers must test aplica before
    // relying on them.
    BloqueioDataFicha b;
    b.aplica = AplicaBloqueioDataFicha(ComportamentoDaInstalacao(core::datamGer().instalacao()),
                                       parametroFicha("BloqueioGeralDataRetroativa"),
                                       acessoFicha(acessos::FichaTempoDataRetroativaUlmo));
    if (!b.aplica) return b;
    const ConfiguracaoFicha cfg = LeConfiguracaoFicha(core::database());
    b.dtFecha = cfg.dtFecha;
    b.dtBloqFt = cfg.dtBloqFt;
    return b;
}

void TForm_ficha::aplicaEstadoData()
{
    // An insert leaves the date field in whatever state it has; the block below concerns stored
    // entries.
    if (m_modo == Modo::Inserindo) return;
    const BloqueioDataFicha b = bloqueioData();
    if (!b.aplica) {
        m_dados->habilitaData(true);
        return;
    }
    // The stored date decides, not the typed one, so typing another date cannot unlock a blocked
    // entry. With no entry read the field is disabled.
    m_dados->habilitaData(m_lida && DataFichaEditavel(b, m_lida->data));
}

// ---------------------------------------------------------------- requesters

void TForm_ficha::carregaSolicitantes(const QString& cliente)
{
    // m_solicitantesDe remembers whose contacts are loaded, so leaving several fields in a row
    // with the same client costs one query. An emptied client clears the list.
    if (cliente == m_solicitantesDe) return;
    m_solicitantesDe = cliente;
    m_dados->defineSolicitantes(cliente.isEmpty() ? QStringList() : ContatosCliente(core::database(), cliente, true));
}

// ---------------------------------------------------------------- grid options

void TForm_ficha::aplicaValorSeFaturavel(bool on)
{
    // The column may be missing from the grid, which gives a negative index. The option alone does
    // not show it: the user also needs the access to values.
    const int c = m_grade->columnByField(QStringLiteral("ValorT_Se_Faturavel"));
    if (c >= 0) m_grade->setColumnVisible(c, on && acessoFicha(acessos::FichaTempoValores));
}

void TForm_ficha::aplicaModoGrade(bool simplificado)
{
    // Every search starts without the grid's own filters.
    for (QLineEdit* filtro : m_grade->findChildren<QLineEdit*>())
        if (!filtro->text().isEmpty()) filtro->clear();
    // The simplified grid shows the row count in its status bar instead of
    // the footer, and is neither sorted, filtered, grouped nor customised.
    m_grade->setFooterVisible(!simplificado);
    lblRegistros->setVisible(simplificado);
    QHeaderView* cabecalho = m_grade->view()->header();
    // A header click would sort, so the clicks are switched off along with the sort itself.
    cabecalho->setSectionsClickable(!simplificado);
    cabecalho->setContextMenuPolicy(simplificado ? Qt::NoContextMenu : Qt::CustomContextMenu);
    if (simplificado) {
        // Column -1 stands for no sorting. Leaving the simplified grid does not bring back the
        // earlier sort or grouping.
        m_grade->setSort(-1, Qt::AscendingOrder);
        m_grade->setGrouping({});
        m_grade->setFilterRowVisible(false);
    }
    // The action is null until it is created, and this may run before that.
    if (m_customizar) m_customizar->setEnabled(!simplificado);
}

// ---------------------------------------------------------------- list mode

void TForm_ficha::edicaoDaLista()
{
    if (m_modo != Modo::Navegando) return;
    // The selected row becomes the current entry before the edit starts. A row without a positive
    // number has nothing stored, so m_lida is emptied.
    m_numeroAtual = m_lista->numeroAtual();
    m_lida = m_numeroAtual > 0 ? LeFicha(core::database(), m_numeroAtual) : std::nullopt;
    if (iniciaEdicao()) return;
    // Refused: the row shows its stored values again.
    m_lista->carrega(*m_modelo);
    // Reloading replaces the rows, so the selection is put back on the same entry.
    m_lista->selecionaNumero(m_numeroAtual);
}

void TForm_ficha::linhaDaListaMudou(int numero, int anterior)
{
    // Leaving a row being changed saves it; a refused save stays on it (a
    // new row is the one without a number).
    if (m_modo != Modo::Navegando) {
        // The row to return to if the save is refused. Moving from entry 120 to 121 during an edit
        // gives 120; during an insert it gives 0, the row without a number.
        const int gravando = m_modo == Modo::Inserindo ? 0 : anterior;
        if (!Gravar()) {
            m_lista->selecionaNumero(gravando);
            return;
        }
        // Puts the list on the row the user went to, whatever the save left selected.
        m_lista->selecionaNumero(numero);
    }
    // Read from the list itself, so the path with a save and the one without it both end on the
    // row really selected.
    m_numeroAtual = m_lista->numeroAtual();
    m_lida = m_numeroAtual > 0 ? LeFicha(core::database(), m_numeroAtual) : std::nullopt;
    mostraAtual();
}

} // namespace lavrix::timesheets
