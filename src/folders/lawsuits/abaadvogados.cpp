/*
 * Runs the lawyers tab of a folder: pickers bound to columns of the folder record, and four lists
 * of rows stored under the folder code. The constructor prepares the lawyer registries and the
 * lists, builds the widgets when the page exists, and registers callbacks that reload the lists
 * and report a pending edit. abre moves all four lists to the same folder and notes it in m_pasta.
 * State changes of the lists lead to aoMudarEstado, which enables the buttons. Permission checks
 * sit in the lists' post and delete handlers, so they also cover saves that do not start from a
 * button here.
 */
#include "folders/lawsuits/abaadvogados.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/safesave.h"
#include "core/services/regrasperfil.h"
#include "core/services/segurancaregistro.h"
#include "folders/record/contextopasta.h"
#include "folders/rules/diferencaspasta.h"
#include "folders/record/tpastas.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"
#include "ui_common/listarestrita.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telaseladvogados.h"
#include "platform/text/texthelpers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;

// Asks whether this installation has the given difference; the choices of captions, filters and
// queries below depend on it.
bool diferencaAdvogados(DiferencaPasta d) { return TemDiferenca(core::datamGer().instalacao(), d); }

// The substitute tabs: caption, table, picker flags (interns, correspondents).
const struct {
    // The position in this table is the tab index used by listaDaAba, m_gravarSub and the button
    // handlers, so the rows must keep the order of the lists there.
    const char* legenda;
    const char* tabela;
    bool estagiarios;
    bool correspondentes;
    const char* alterar;
    const char* gravar;
} kAbas[] = {
    {"Advogados Substabelecidos", "rirod_pastas_adv", false, false, "BitBtn29", "btnGravaAdvSub"},
    {"Estagiários Substabelecidos", "rirod_pastas_est", true, false, "BitBtn24", "btnGravaEstSub"},
    {"Adv. Corresp. Substabelecidos", "rirod_pastas_adv_corresp", false, true, "BitBtn34", "btnGravaAdvCorrespSub"},
    {"Est. Corresp.Substabelecidos", "rirod_pastas_est_corresp", true, true, "BitBtn36", "btnGravaEstCorrespSub"},
};

// The lawyers a chooser offers: a status condition on the list and the
// user's lawyer rule.
void restringeAdvogados(ui_common::ListaRestrita* lista, db::RecordSet* advogados,
                        std::function<bool(const db::RecordSet&, int)> condicao)
{
    // Filled by the preparation and read by the filter. No value means that no rule restricts the
    // user, while a list that is present but empty rejects every lawyer.
    auto regra = std::make_shared<std::optional<QStringList>>();
    lista->setPreparo([regra] { *regra = core::ValoresPerfilRegra(s("advogado"), false); });
    lista->setFiltro([lista, advogados, condicao, regra](int linha) {
        const QVariant codigo = lista->itemData(linha);
        if (*regra && !(*regra)->contains(codigo.toString())) return false;
        // The item carries only the code, so its registry row is searched for to give the
        // condition access to the other columns. A code without a row is not offered.
        for (int r = 0; r < advogados->recordCount(); ++r)
            if (advogados->valueAt(r, s("Codigo")) == codigo) return condicao(*advogados, r);
        return false;
    });
}

} // namespace

AbaAdvogados::AbaAdvogados(ContextoPasta& tela, QWidget* parent) : QObject(parent), m_tela(tela)
{
    db::Database db = tela.pastas().database();
    // Only prepares a registry. The opening is left to the loop below, where a failure of one does
    // not keep the others from opening.
    const auto lista = [&](db::RecordSet& rs, const QString& sql) {
        rs.setDatabase(db);
        rs.setSql(sql);
        rs.setReadOnly(true);
    };
    // A null VisualizarAdvPasta is read as 1, so a lawyer is shown on folders unless the column
    // says otherwise.
    lista(m_advogados, s("SELECT Codigo, Nome, Status, Correspondente, GrupoAdv, COALESCE(VisualizarAdvPasta, 1) AS "
                         "VisualizarAdvPasta FROM Rirod_Advogado ORDER BY Nome"));
    // The inner join leaves out lawyers without a matching group, and the condition keeps those
    // whose group is marked Socio.
    lista(m_socios, s("SELECT A.Codigo, A.Nome, A.Status FROM Rirod_Advogado A JOIN Rirod_GrupoAdvogado G ON "
                      "G.Codigo = A.GrupoAdv WHERE COALESCE(G.Socio, 0) <> 0 ORDER BY A.Nome"));
    // Correspondent offices, narrowed by the settings.
    QString escritorios = s("SELECT Codigo, Nome, Status FROM Rirod_Advogado WHERE COALESCE(VisualizarCorrespPasta, 1) = 1");
    // The text already ends in a WHERE condition, so the narrowing is added with AND, and the
    // ORDER BY must come after it.
    if (core::datamGer().sistemaLogico(s("filtra_correspondente")))
        escritorios += diferencaAdvogados(DiferencaPasta::CorrespondentesPeloGrupo05) ? s(" AND GrupoAdv = '05'") : s(" AND Correspondente = 1");
    lista(m_escritorios, escritorios + s(" ORDER BY Nome"));
    for (db::RecordSet* rs : {&m_advogados, &m_socios, &m_escritorios}) {
        try {
            rs->open();
        } catch (const std::exception&) {
            // a registry this database lacks leaves its chooser empty
        }
    }
    // The last argument selects the audited handlers. m_advCorresp goes without them: its rows
    // write no audit entries and are not checked for an empty lawyer code.
    montaLista(m_adv, "Rirod_PASTAS_ADV", true);
    montaLista(m_est, "Rirod_pastas_est", true);
    montaLista(m_advCorresp, "Rirod_pastas_adv_corresp", false);
    montaLista(m_estCorresp, "Rirod_pastas_est_corresp", true);
    // Rows come into the substitute lists only through "Alterar".
    for (db::RecordSet* rs : {&m_est, &m_advCorresp, &m_estCorresp})
        rs->beforeInsert = [](db::RecordSet&) { throw ui::Abort(); };
    // Opens the lists with an empty folder code, so the grids built next are bound to open record
    // sets. The buttons do not exist yet, which aoMudarEstado allows for.
    abre(QString());
    if (QWidget* pagina = tela.paginaAba(s("Advogados"))) monta(pagina);
    // The screen calls this with a folder code; the captions are set again after the reload.
    tela.registraRamoAba(s("Advogados"), [this](const QString& p) {
        abre(p);
        TabSheet14Show();
        return true;
    });
    // A pending change in one of the four lists is enough to report the tab as being edited.
    tela.registraEdicaoAba(s("Advogados"), [this] {
        return m_adv.isEditing() || m_est.isEditing() || m_advCorresp.isEditing() || m_estCorresp.isEditing();
    });
}

void AbaAdvogados::montaLista(db::RecordSet& rs, const char* tabela, bool auditada)
{
    rs.setDatabase(m_tela.pastas().database());
    // The table name goes into the text because a parameter can stand only for a value; it comes
    // from the constants in the constructor. The folder code is a real parameter.
    rs.setSql(s("SELECT * FROM %1 WHERE Codigo_Comp = :pasta ORDER BY id").arg(QString::fromLatin1(tabela)));
    // Changes are written back to the same table, with id identifying the row.
    rs.setUpdateTable(QString::fromLatin1(tabela), {s("id")});
    rs.setParam(s("pasta"), QString());
    rs.setAutoEdit(true);
    // The list tables hold only the lawyer's code, so the name shown is looked up in m_advogados.
    // A null code or a registry that did not open gives an empty name.
    rs.addLookupField(s("Nome"), db::ColumnType::Text, s("Codigo"), [this](const QVariant& c) -> QVariant {
        if (c.isNull() || !m_advogados.isActive()) return {};
        return m_advogados.lookup(s("Codigo"), {c}, s("Nome"));
    });
    rs.onNewRecord = [this](db::RecordSet& ds) {
        try {
            ds.setValue(s("Codigo_Comp"), m_tela.pastaAtual());
        } catch (const std::exception&) {
            // errors of the new-record step are ignored
        }
    };
    if (auditada) {
        rs.beforePost = [this](db::RecordSet& ds) {
            // The order matters: permission first, then the lawyer's code, and the audit last.
            // Either refusal throws, so a row that is turned down here leaves no Gravar entry.
            if (!core::PodeMovimentarPasta(m_tela.pastaAtual(), true)) throw ui::Abort();
            if (texto(ds.value(s("Codigo"))).trimmed().isEmpty()) {
                ui::warning(s("Favor informar o Advogado."));
                throw ui::Abort();
            }
            audita(s("Gravar"), ds);
        };
        // A change is recorded when it begins and again when it ends: Alterar is followed by
        // Gravar on a save or by Alt.Canc on a cancel.
        rs.afterEdit = [this](db::RecordSet& ds) { audita(s("Alterar"), ds); };
        rs.beforeCancel = [this](db::RecordSet& ds) { audita(s("Alt.Canc"), ds); };
        rs.beforeDelete = [this](db::RecordSet& ds) {
            if (!core::PodeMovimentarPasta(m_tela.pastaAtual(), true)) throw ui::Abort();
            audita(s("Apagar"), ds);
        };
    } else {
        rs.beforePost = [this](db::RecordSet&) {
            if (!core::PodeMovimentarPasta(m_tela.pastaAtual(), true)) throw ui::Abort();
        };
        // Deleting needs the same permission as saving, so it reuses the handler.
        rs.beforeDelete = rs.beforePost;
    }
    connect(&rs, &db::RecordSet::stateChanged, this, [this](db::DataSetState) { aoMudarEstado(); });
}

void AbaAdvogados::audita(const QString& operacao, const db::RecordSet& ds)
{
    // The audited lists share this name; the entry carries the folder code and the lawyer code of
    // the row.
    core::GravaSeg(s("TPastas_Adv"), operacao, m_tela.pastaAtual(), texto(ds.value(s("Codigo"))), s("0"));
}

void AbaAdvogados::abre(const QString& pasta)
{
    // BitBtn11Click compares this with the screen's current folder to see whether the lists are
    // still on it.
    m_pasta = pasta;
    for (db::RecordSet* rs : {&m_adv, &m_est, &m_advCorresp, &m_estCorresp}) {
        // A pending change is discarded, not saved, so whatever must be kept has to be posted
        // before this is called.
        if (rs->isEditing()) rs->cancel();
        if (rs->isActive()) rs->close();
        rs->setParam(s("pasta"), pasta);
        rs->open();
    }
    aoMudarEstado();
}

bool AbaAdvogados::numeroPastaVazio() const
{
    Tpastas& p = m_tela.pastas();
    // True when the folder record set is closed or has no rows, or when Numero is blank; the
    // signer buttons then do nothing.
    return !p.isActive() || p.recordCount() == 0 || texto(p.value(s("Numero"))).trimmed().isEmpty();
}

db::RecordSet& AbaAdvogados::listaDaAba(int aba)
{
    // Index 0, and any other value not listed, gives m_adv, the list that the signers page also
    // uses.
    switch (aba) {
    case 1: return m_est;
    case 2: return m_advCorresp;
    case 3: return m_estCorresp;
    default: return m_adv;
    }
}

// ------------------------------------------------------------------ layout

void AbaAdvogados::monta(QWidget* pagina)
{
    // A vertical layout already on the page is reused, and the widgets are added below what it
    // holds.
    auto* v = qobject_cast<QVBoxLayout*>(pagina->layout());
    if (!v) v = new QVBoxLayout(pagina);
    Tpastas* p = &m_tela.pastas();
    auto* campos = new QWidget(pagina);
    auto* g = new QGridLayout(campos);
    g->setContentsMargins(0, 0, 0, 0);
    int linha = 0;
    // Builds one picker row on the folder record: the caption, the list, and a button that clears
    // the column. Rows are numbered by linha, so the order of the calls fixes the layout. The
    // label and the picker are returned for later captions and filters.
    const auto escolhe = [&](const char* rotulo, const char* nome, const char* campo, db::RecordSet* lista,
                             const char* limpa) {
        auto* l = new QLabel(s(rotulo), campos);
        g->addWidget(l, linha, 0);
        auto* c = new ui_common::ListaRestrita(campos);
        c->setObjectName(QString::fromLatin1(nome));
        db::bindLookupCombo(c, p, QString::fromLatin1(campo), lista, s("Codigo"), s("Nome"));
        g->addWidget(c, linha, 1);
        auto* b = new QPushButton(s("X"), campos);
        b->setObjectName(QString::fromLatin1(limpa));
        b->setFixedWidth(24);
        g->addWidget(b, linha, 2);
        // The click handler outlives this method, so it takes its own copy of the column name and
        // no reference to a local.
        const QString coluna = QString::fromLatin1(campo);
        ui::conecta(b, &QPushButton::clicked, this, [this, coluna] { limpaAdvogadoPasta(coluna); });
        ++linha;
        return std::pair<QLabel*, ui_common::ListaRestrita*>{l, c};
    };
    // Responsible and cooperating lawyers: active ones shown on folders
    // (Gorsk, Merrow: not correspondents and not blocked).
    const auto visiveis = [](const db::RecordSet& rs, int r) {
        // Both variants need the lawyer to be shown on folders. The first then accepts any status
        // but Bloqueado, provided the lawyer is not a correspondent, and the second accepts only
        // Ativo. A blank status therefore passes the first and fails the second.
        const QString status = texto(rs.valueAt(r, s("Status")));
        const bool mostra = rs.valueAt(r, s("VisualizarAdvPasta")).toInt() == 1;
        if (diferencaAdvogados(DiferencaPasta::AdvogadosSemCorrespondentes))
            return mostra && rs.valueAt(r, s("Correspondente")).toInt() == 0 && status != QLatin1String("Bloqueado");
        return mostra && status == QLatin1String("Ativo");
    };
    auto* responsavel = escolhe("Responsável", "DBLookupComboBox1", "Advogado", &m_advogados, "SpeedButton90").second;
    restringeAdvogados(responsavel, &m_advogados, visiveis);
    const auto socioPar = escolhe("Advogado sócio", "DBLookupComboBox18", "AdvogadoSocio", &m_socios, "SpeedButton23");
    // Kept because TabSheet14Show changes the caption; it also serves there as the sign that the
    // page was built.
    lblSocio = socioPar.first;
    auto* socio = socioPar.second;
    restringeAdvogados(socio, &m_socios, [](const db::RecordSet& rs, int r) {
        const QString status = texto(rs.valueAt(r, s("Status")));
        return diferencaAdvogados(DiferencaPasta::SocioNaoBloqueado) ? status != QLatin1String("Bloqueado") : status == QLatin1String("Ativo");
    });
    const auto escritorioPar =
        escolhe("Escritório resp / correspondente", "DBLookupComboBox14", "Escritorio", &m_escritorios, "SpeedButton91");
    lblEscritorio = escritorioPar.first;
    auto* escritorio = escritorioPar.second;
    restringeAdvogados(escritorio, &m_escritorios,
                       [](const db::RecordSet& rs, int r) { return texto(rs.valueAt(r, s("Status"))) == QLatin1String("Ativo"); });
    const auto cooperadorPar =
        escolhe("Advogado Cooperador", "dblkcbAdvCooperador", "advcorresp", &m_advogados, "SpeedButton92");
    auto* cooperador = cooperadorPar.second; // shown by the screen's customer layout
    restringeAdvogados(cooperador, &m_advogados, visiveis);
    auto* limpaEsc = new QPushButton(s("Limpar escritório"), campos);
    limpaEsc->setObjectName(s("SpbLimpaesc"));
    ui::conecta(limpaEsc, &QPushButton::clicked, this, [this] { SpbLimpaescClick(); });
    // Row 2 is that of the office picker, the third one added. The number is fixed, so it has to
    // follow if a picker is added or moved above it.
    g->addWidget(limpaEsc, 2, 3);
    auto* vedado = new QCheckBox(s("Vedado Substabelecimento"), campos);
    vedado->setObjectName(s("chkVedadoSubstabelecimento"));
    db::bindCheckBox(vedado, p, s("vedado_substabelecimento"), 1, 0);
    // The four pickers have taken rows 0 to 3, so the check box goes to row 4.
    g->addWidget(vedado, linha, 1);
    g->setColumnStretch(1, 1);
    v->addWidget(campos);

    auto* abas = new QTabWidget(pagina);
    abas->setObjectName(s("pgcAdvogados"));
    // "Assinantes".
    {
        auto* pag = new QWidget(abas);
        pag->setObjectName(s("tsAssinantes"));
        auto* pv = new QVBoxLayout(pag);
        auto* grade = new ui_common::Grid(pag);
        grade->setObjectName(s("grdAssinantes"));
        ui_common::bindGrid(grade, &m_adv, {{s("Nome"), s("Nome"), 260}});
        pv->addWidget(grade, 1);
        auto* h = new QHBoxLayout;
        h->addWidget(new QLabel(s("Advogado:"), pag));
        auto* escolha = new ui_common::ListaRestrita(pag);
        escolha->setObjectName(s("cbxAssinante"));
        // The picker writes the lawyer code into the current row of m_adv, so choosing a lawyer
        // changes that row and does not add another.
        db::bindLookupCombo(escolha, &m_adv, s("Codigo"), &m_advogados, s("Codigo"), s("Nome"));
        // Where the table says so, only active lawyers while a row is changed.
        escolha->setFiltro([this, escolha](int linha) {
            if (!diferencaAdvogados(DiferencaPasta::SoAdvogadosAtivos) || !m_adv.isEditing()) return true;
            return texto(m_advogados.lookup(s("Codigo"), {escolha->itemData(linha)}, s("Status"))) == QLatin1String("Ativo");
        });
        h->addWidget(escolha, 1);
        const auto botao = [&](const char* nome, const char* legenda) {
            auto* b = new QPushButton(s(legenda), pag);
            b->setObjectName(QString::fromLatin1(nome));
            h->addWidget(b);
            return b;
        };
        BitBtn11 = botao("BitBtn11", "Inserir");
        BitBtn12 = botao("BitBtn12", "Gravar");
        BitBtn13 = botao("BitBtn13", "Cancelar");
        BitBtn14 = botao("BitBtn14", "Apagar");
        pv->addLayout(h);
        ui::conecta(BitBtn11, &QPushButton::clicked, this, [this] { BitBtn11Click(); });
        ui::conecta(BitBtn12, &QPushButton::clicked, this, [this] { BitBtn12Click(); });
        ui::conecta(BitBtn13, &QPushButton::clicked, this, [this] { BitBtn13Click(); });
        ui::conecta(BitBtn14, &QPushButton::clicked, this, [this] { BitBtn14Click(); });
        abas->addTab(pag, s("Assinantes"));
    }
    // The substitute tabs.
    for (int i = 0; i < 4; ++i) {
        // Tab 0 gets the same record set as the signers page, so both show the same rows and share
        // one editing state.
        db::RecordSet* rs = &listaDaAba(i);
        auto* pag = new QWidget(abas);
        pag->setObjectName(s("tsSubstabelecidos") + QString::number(i));
        auto* pv = new QVBoxLayout(pag);
        auto* grade = new ui_common::Grid(pag);
        grade->setObjectName(s("grdSubstabelecidos") + QString::number(i));
        ui_common::bindGrid(grade, rs, {{s("Nome"), s("Nome"), 260}, {s("data"), s("Data"), 100}});
        pv->addWidget(grade, 1);
        auto* h = new QHBoxLayout;
        h->addWidget(new QLabel(s("Data:"), pag));
        auto* data = new QDateEdit(pag);
        data->setObjectName(s("edtDataSubstabelecido") + QString::number(i));
        data->setDisplayFormat(s("dd/MM/yyyy"));
        db::bindDateEdit(data, rs, s("data"));
        h->addWidget(data);
        h->addStretch(1);
        auto* alterar = new QPushButton(s("Alterar"), pag);
        alterar->setObjectName(QString::fromLatin1(kAbas[i].alterar));
        auto* gravar = new QPushButton(s("Gravar"), pag);
        gravar->setObjectName(QString::fromLatin1(kAbas[i].gravar));
        // Kept by tab index so that aoMudarEstado can enable each save button from the state of
        // its own list.
        m_gravarSub[i] = gravar;
        h->addWidget(alterar);
        h->addWidget(gravar);
        pv->addLayout(h);
        ui::conecta(alterar, &QPushButton::clicked, this, [this, i] { alterarSubstabelecidos(i); });
        ui::conecta(gravar, &QPushButton::clicked, this, [this, i] { gravarSubstabelecidos(i); });
        abas->addTab(pag, s(kAbas[i].legenda));
    }
    v->addWidget(abas, 1);
    // The lists were opened before the buttons existed, so their first state is applied here.
    aoMudarEstado();
}

void AbaAdvogados::aoMudarEstado()
{
    // The lists change state before monta has run, or without it when the page is missing; there
    // are no buttons to set then.
    if (!BitBtn12) return;
    // Only a changed row enables these buttons, the same test gravarSubstabelecidos makes. A row
    // being inserted in m_adv enables BitBtn12 and not the save button of tab 0.
    for (int i = 0; i < 4; ++i) m_gravarSub[i]->setEnabled(listaDaAba(i).state() == db::DataSetState::Edit);
    const db::DataSetState st = m_adv.state();
    const bool aberta = m_adv.isActive();
    const bool editando = st == db::DataSetState::Edit || st == db::DataSetState::Insert;
    // Saving and cancelling need a pending change, deleting needs that there is none, so BitBtn14
    // is not enabled together with the other two.
    BitBtn12->setEnabled(aberta && editando);
    BitBtn13->setEnabled(aberta && editando);
    BitBtn14->setEnabled(aberta && !editando);
}

void AbaAdvogados::TabSheet14Show()
{
    if (!lblSocio) return;
    // Only the captions differ between installations. The pickers stay bound to AdvogadoSocio and
    // Escritorio in both cases.
    const bool coordenador = diferencaAdvogados(DiferencaPasta::SocioComoCoordenador);
    lblSocio->setText(coordenador ? s("Sócio") : s("Advogado sócio"));
    lblEscritorio->setText(coordenador ? s("Coordenador") : s("Escritório resp / correspondente"));
}

// ------------------------------------------------------------------ buttons

void AbaAdvogados::BitBtn11Click()
{
    if (numeroPastaVazio()) return;
    // The screen may have moved to another folder since the last reload, so the lists follow it
    // before a row is added.
    if (m_pasta != m_tela.pastaAtual()) abre(m_tela.pastaAtual());
    m_adv.append();
    // The new-record handler ignores its own errors, so the folder code is set again here while
    // the row is open.
    if (m_adv.isEditing()) m_adv.setValue(s("Codigo_Comp"), m_tela.pastaAtual());
}

void AbaAdvogados::BitBtn12Click()
{
    if (numeroPastaVazio() || !m_adv.isEditing()) return;
    // The permission and the required lawyer are not tested here, since the list's beforePost
    // handler does it during the save.
    core::SalvaDataSet(m_adv, s("Rirod_PASTAS_ADV"));
}

void AbaAdvogados::BitBtn13Click()
{
    if (numeroPastaVazio()) return;
    if (m_adv.isEditing()) m_adv.cancel();
}

void AbaAdvogados::BitBtn14Click()
{
    if (numeroPastaVazio()) return;
    // The access right is checked first, then whether there is a row, and only then is the user
    // asked. The permission to change the folder and the audit entry follow in the beforeDelete
    // handler.
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::PastaAssinanteApagar))) return;
    if (!m_adv.isActive() || m_adv.isEmpty()) {
        ui::warning(s("Não há registro selecionado."));
        return;
    }
    if (!ui::confirm(s("Apagar este Registro?"))) return;
    core::ApagaDataSet(m_adv);
}

void AbaAdvogados::alterarSubstabelecidos(int aba)
{
    // The index also addresses kAbas, which has four rows, so values outside 0 to 3 are turned
    // away first.
    if (aba < 0 || aba > 3) return;
    const QString pasta = m_tela.pastaAtual();
    if (pasta.isEmpty()) return;
    if (!core::PodeMovimentarPasta(pasta, true)) return;
    db::RecordSet& rs = listaDaAba(aba);
    // A date still being changed is dropped before the selection window works on the same table.
    if (rs.isEditing()) rs.cancel();
    ui_common::TelaSelAdvogados* escolha = nullptr;
    // The selection window is created by its registered name, and escolha receives the interface
    // used to set it up. When no window comes back, this step is skipped and the lists are still
    // reloaded.
    if (QWidget* tela = ui_common::createScreenWith(s("TfrmSelAdvogados"), qobject_cast<QWidget*>(parent()), escolha)) {
        // The window must know its flags, table and folder before it is shown. Tab 3, for example,
        // passes true for both interns and correspondents, with the table
        // rirod_pastas_est_corresp.
        escolha->prepara(kAbas[aba].estagiarios, kAbas[aba].correspondentes, QString::fromLatin1(kAbas[aba].tabela), pasta);
        ui_common::showModal(tela);
    }
    // The window works on the table and not on these record sets, so its result appears only after
    // this reload. The reload covers all four lists and cancels pending changes in each of them.
    abre(pasta);
}

void AbaAdvogados::gravarSubstabelecidos(int aba)
{
    if (aba < 0 || aba > 3) return;
    if (!core::PodeMovimentarPasta(m_tela.pastaAtual(), true)) return;
    db::RecordSet& rs = listaDaAba(aba);
    // With no changed row there is nothing to save, and the call ends without a message.
    if (rs.state() == db::DataSetState::Edit) core::SalvaDataSet(rs, QString::fromLatin1(kAbas[aba].tabela));
}

void AbaAdvogados::limpaAdvogadoPasta(const QString& coluna)
{
    Tpastas& p = m_tela.pastas();
    if (!p.isActive() || p.recordCount() == 0) return;
    if (!p.isEditing()) p.edit();
    // Tested again because edit may leave the record unchanged in state; writing the column needs
    // a folder that is really being edited.
    if (!p.isEditing()) return;
    p.setValue(coluna, QVariant());
    // A folder being changed is saved at once (a new one waits for its save).
    if (p.state() == db::DataSetState::Edit) core::SalvaDataSet(p);
}

void AbaAdvogados::SpbLimpaescClick()
{
    Tpastas& p = m_tela.pastas();
    if (!p.isActive() || p.recordCount() == 0) return;
    if (!p.isEditing()) p.edit();
    if (!p.isEditing()) return;
    p.setValue(s("Escritorio"), QVariant());
    // The save is made in either state, so a folder still being inserted is saved as well, whereas
    // limpaAdvogadoPasta leaves a new one pending.
    core::SalvaDataSet(p);
}

} // namespace lavrix::folders
