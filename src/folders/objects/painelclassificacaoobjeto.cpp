/*
 * Runs a group of pickers that classify the current row of an object record set. A bound picker
 * writes its key into that row, and all but the responsible one recompute the keys they offer when
 * they open. The reason type is the exception to the binding: it is derived from the row's reason
 * and in turn decides which reasons are offered. vincula hands over the record set, definePasta
 * loads the folder's responsible parties and abreListas loads the catalogues.
 */
#include "folders/objects/painelclassificacaoobjeto.h"

#include "core/services/regrasperfil.h"
#include "folders/histories/tfrmhistvalorprovisaoobjmov.h"
#include "folders/objects/listasobjeto.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/janelastexto.h"
#include "ui_common/listarestrita.h"
#include "ui_common/seletores.h"
#include "platform/text/texthelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

// Reasons of this type are offered whatever type is chosen.
constexpr int kTipoAmbos = 3;

// Matches by id or by name: id 3, or a caption such as " ambos " whatever its id. An empty id with
// an empty caption does not match, which SB_Procurar_MotivoClick relies on.
bool ehAmbos(const QString& id, const QString& descricao)
{
    return id == QString::number(kTipoAmbos) || descricao.trimmed().compare(s("Ambos"), Qt::CaseInsensitive) == 0;
}

// A closed record set gives an empty list, so a catalogue that was not opened offers nothing. The
// rows are read by index, in catalogue order.
QStringList chaves(const db::RecordSet& rs, const char* campo, const std::function<bool(const db::RecordSet&, int)>& aceita = {})
{
    QStringList r;
    if (!rs.isActive()) return r;
    for (int i = 0; i < rs.recordCount(); ++i)
        if (!aceita || aceita(rs, i)) r << rs.valueAt(i, s(campo)).toString();
    return r;
}

// The list offers the keys the rule gives when it drops down.
void restringe(ui_common::ListaRestrita* lista, std::function<QStringList()> oferecidas)
{
    // Both callbacks share this set, which lives as long as they do. Refilling it at each opening
    // lets the offer follow the row as it stands then, while the filter costs a lookup per item.
    auto permitidas = std::make_shared<QSet<QString>>();
    lista->setPreparo([permitidas, oferecidas] {
        const QStringList l = oferecidas();
        *permitidas = QSet<QString>(l.begin(), l.end());
    });
    lista->setFiltro([lista, permitidas](int i) { return permitidas->contains(lista->itemData(i).toString()); });
}

QPushButton* botaoPainelclassificacaoobjeto(const char* nome, const char* texto, const char* dica, QWidget* pai)
{
    auto* b = new QPushButton(s(texto), pai);
    b->setObjectName(s(nome));
    b->setToolTip(s(dica));
    return b;
}

} // namespace

PainelClassificacaoObjeto::PainelClassificacaoObjeto(db::Database db, QWidget* parent) : QWidget(parent), m_db(db)
{
    setObjectName(s("pnlClassificacaoObjeto"));
    const auto lista = [&](db::RecordSet& rs, const char* sql) {
        rs.setParent(this);
        rs.setDatabase(db);
        rs.setSql(s(sql));
        rs.setReadOnly(true);
    };
    lista(m_decisoes, "SELECT Codigo, Descricao FROM Rirod_Decisoes ORDER BY Descricao");
    lista(m_tipos, "SELECT Codigo, Nome FROM rirod_tipo_objeto ORDER BY Nome");
    lista(m_tribunais, "SELECT Codigo, Descricao FROM Rirod_Tribunais ORDER BY Descricao");
    lista(m_tiposMotivo, "SELECT OTM_Id, Descricao FROM Rirod_Objetos_Tipo_Motivo ORDER BY Descricao");
    lista(m_motivos, "SELECT OM_Id, OTM_Id, Descricao, Inativo FROM Rirod_Objetos_Motivo ORDER BY Descricao");
    // The parties come from two tables whose numbers can coincide, so a suffix keeps the keys
    // apart: client 15 becomes "15litis", non-client 15 becomes "15litis_nao_cli". ID_Comp_Litis
    // is matched against this whole text, so a changed suffix would cut stored values off from
    // their captions. The LEFT JOIN keeps a client without a row in Rirod_CliFor, with a null
    // name.
    lista(m_responsaveis, "SELECT L.Cliente || 'litis' AS Id_Comp, C.Nome AS Nome FROM Rirod_Litis L "
                          "LEFT JOIN Rirod_CliFor C ON C.Codigo = L.Cliente WHERE L.Codigo_Comp = :pasta "
                          "UNION "
                          "SELECT CAST(N.LNC_Id AS VARCHAR(20)) || 'litis_nao_cli', N.Nome "
                          "FROM Rirod_Litis_NaoCliente N WHERE N.Codigo_Comp = :pasta ORDER BY 2");
    m_responsaveis.setParam(s("pasta"), QString());

    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(0, 0, 0, 0);
    int linha = 0;
    // Each call takes one grid row and moves linha on, so linha - 1 further down means the row
    // just added. After the reason picker linha is 5 and its buttons go into row 4; the
    // responsible picker then takes row 5 and the history button row 6.
    const auto seletor = [&](const char* nome, const char* legenda) {
        auto* l = new ui_common::ListaRestrita(this);
        l->setObjectName(s(nome));
        l->setMinimumWidth(220);
        auto* rotulo = new QLabel(s(legenda), this);
        grade->addWidget(rotulo, linha, 0);
        grade->addWidget(l, linha, 1);
        ++linha;
        return l;
    };
    m_decisao = seletor("DBLookupComboBox21", "Decisão");
    m_tipo = seletor("DBLookupComboBox57", "Tipo do objeto");
    m_tribunal = seletor("DBLookupTribunalObjeto", "Tribunal");
    m_tipoMotivo = seletor("DBLookupTipoMotivoObjeto", "Tipo do motivo");
    m_motivo = seletor("DBLookupMotivoObjeto", "Motivo");
    auto* botoesMotivo = new QHBoxLayout;
    m_procurarMotivo = botaoPainelclassificacaoobjeto("SB_Procurar_Motivo", "...", "Procurar Motivo", this);
    m_expandirMotivo = botaoPainelclassificacaoobjeto("SB_Expandir_MotivoObjeto", "+", "Expandir Motivo", this);
    m_limparMotivo = botaoPainelclassificacaoobjeto("DB_Limpar_Motivo", "X", "Limpar motivo", this);
    for (QPushButton* b : {m_procurarMotivo, m_expandirMotivo, m_limparMotivo}) {
        b->setFixedWidth(28);
        botoesMotivo->addWidget(b);
    }
    grade->addLayout(botoesMotivo, linha - 1, 2);
    m_responsavel = seletor("DBLookupResponsavel", "Responsável");
    m_limparResponsavel = botaoPainelclassificacaoobjeto("DB_Limpar_Resposavel", "X", "Limpar", this);
    m_limparResponsavel->setFixedWidth(28);
    grade->addWidget(m_limparResponsavel, linha - 1, 2);
    SpeedButton108 = botaoPainelclassificacaoobjeto("SpeedButton108", "Histórico de provisão", "Histórico de alterações das fases", this);
    grade->addWidget(SpeedButton108, linha, 1, Qt::AlignLeft);
    grade->setColumnStretch(1, 1);

    // m_responsavel gets no such filter, as its query is already limited to the folder.
    restringe(m_decisao, [this] { return decisoesOferecidas(); });
    restringe(m_tipo, [this] { return tiposOferecidos(); });
    restringe(m_tribunal, [this] { return tribunaisOferecidos(); });
    restringe(m_tipoMotivo, [this] { return tiposMotivoOferecidos(); });
    restringe(m_motivo, [this] { return motivosOferecidos(); });

    // activated fires for the user's choice and not for setCurrentIndex, so defineTipoMotivo can
    // change the shown type without starting the handler that may empty the reason.
    ui::conecta(m_tipoMotivo, &QComboBox::activated, this, [this](int) { DBLookupTipoMotivoObjetoClick(); });
    ui::conecta(SpeedButton108, &QPushButton::clicked, this, [this] { SpeedButton108Click(); });
    ui::conecta(m_procurarMotivo, &QPushButton::clicked, this, [this] { SB_Procurar_MotivoClick(); });
    ui::conecta(m_expandirMotivo, &QPushButton::clicked, this, [this] { SB_Expandir_MotivoObjetoClick(); });
    ui::conecta(m_limparMotivo, &QPushButton::clicked, this, [this] { DB_Limpar_MotivoClick(); });
    ui::conecta(m_limparResponsavel, &QPushButton::clicked, this, [this] { DB_Limpar_ResposavelClick(); });
}

void PainelClassificacaoObjeto::vincula(db::RecordSet* objetos)
{
    m_objetos = objetos;
    db::bindLookupCombo(m_decisao, objetos, s("Decisao"), &m_decisoes, s("Codigo"), s("Descricao"));
    db::bindLookupCombo(m_tipo, objetos, s("codigo_tipo_objeto"), &m_tipos, s("Codigo"), s("Nome"));
    db::bindLookupCombo(m_tribunal, objetos, s("Tribunal"), &m_tribunais, s("Codigo"), s("Descricao"));
    db::bindLookupCombo(m_motivo, objetos, s("OM_Id"), &m_motivos, s("OM_Id"), s("Descricao"));
    db::bindLookupCombo(m_responsavel, objetos, s("ID_Comp_Litis"), &m_responsaveis, s("Id_Comp"), s("Nome"));
    // At each row change the type of the row's reason shows.
    connect(objetos, &db::RecordSet::currentChanged, this, [this] { mostraTipoDoMotivo(); });
    connect(objetos, &db::RecordSet::rowsReset, this, [this] { mostraTipoDoMotivo(); });
}

void PainelClassificacaoObjeto::definePasta(const QString& pasta)
{
    m_pasta = pasta;
    // The list is closed, given the new folder and opened again so that the query runs with it.
    // m_pasta also feeds tribunaisOferecidos.
    m_responsaveis.close();
    m_responsaveis.setParam(s("pasta"), pasta);
    m_responsaveis.open();
}

void PainelClassificacaoObjeto::abreListas()
{
    for (db::RecordSet* rs : {&m_decisoes, &m_tipos, &m_tribunais}) {
        rs->close();
        rs->open();
    }
    // The reason catalogues may not be installed: no reasons are offered then.
    const bool motivos =
        m_db.tableExists(s("Rirod_Objetos_Tipo_Motivo")) && m_db.tableExists(s("Rirod_Objetos_Motivo"));
    // With one of the two tables missing neither list opens; chaves then answers with empty lists
    // and mostraTipoDoMotivo returns early.
    for (db::RecordSet* rs : {&m_tiposMotivo, &m_motivos}) {
        rs->close();
        if (motivos) rs->open();
    }
    // The reason type is not a column of the object: it shows the type of
    // the object's reason.
    const QString tipo = tipoMotivo();
    // clear drops the choice, which is why the type was read before. defineTipoMotivo puts it
    // back, and the type of the row's reason then takes precedence if the row has one.
    m_tipoMotivo->clear();
    for (int i = 0; i < m_tiposMotivo.recordCount(); ++i)
        m_tipoMotivo->addItem(m_tiposMotivo.valueAt(i, s("Descricao")).toString(),
                              m_tiposMotivo.valueAt(i, s("OTM_Id")).toString());
    defineTipoMotivo(tipo);
    mostraTipoDoMotivo();
}

// No row, a null and blanks all come back as an empty string, so callers need a single test.
QString PainelClassificacaoObjeto::texto(const char* campo) const
{
    if (!temLinha()) return {};
    const QVariant v = m_objetos->value(s(campo));
    return v.isNull() ? QString() : v.toString().trimmed();
}

QStringList PainelClassificacaoObjeto::decisoesOferecidas()
{
    // A list returned here is final even when it is empty: no decision is offered then. With
    // nullopt the catalogue applies, less the codes ending in a dot: "1." drops out, "1.2" stays.
    if (const std::optional<QStringList> doObjeto = ListaDecisaoObjeto(m_db, texto("Objeto"))) return *doObjeto;
    return chaves(m_decisoes, "Codigo", [](const db::RecordSet& rs, int i) {
        return !rs.valueAt(i, s("Codigo")).toString().endsWith(QLatin1Char('.'));
    });
}

QStringList PainelClassificacaoObjeto::tiposOferecidos()
{
    // Only for an object with a code; without one the list stays as read.
    const QString objeto = texto("Objeto");
    if (objeto.isEmpty()) return chaves(m_tipos, "Codigo");
    return TiposDoObjeto(m_db, objeto);
}

QStringList PainelClassificacaoObjeto::tribunaisOferecidos()
{
    // Same two steps as for the decisions, but keyed by the folder and not by the current row.
    if (const std::optional<QStringList> daPasta = TribunaisDaPasta(m_db, m_pasta)) return *daPasta;
    return chaves(m_tribunais, "Codigo", [](const db::RecordSet& rs, int i) {
        return !rs.valueAt(i, s("Codigo")).toString().endsWith(QLatin1Char('.'));
    });
}

QStringList PainelClassificacaoObjeto::tiposMotivoOferecidos()
{
    // The type for both is left out of the offer yet stays among the items, so defineTipoMotivo
    // can still show it for a reason of that type.
    return chaves(m_tiposMotivo, "OTM_Id",
                  [](const db::RecordSet& rs, int i) { return rs.valueAt(i, s("OTM_Id")).toInt() != kTipoAmbos; });
}

QStringList PainelClassificacaoObjeto::motivosOferecidos()
{
    const QString tipo = tipoMotivo();
    if (tipo.isEmpty()) return {};
    return chaves(m_motivos, "OM_Id", [tipo](const db::RecordSet& rs, int i) {
        const int t = rs.valueAt(i, s("OTM_Id")).toInt();
        // With type 1 chosen, active reasons of types 1 and 3 pass and those of type 2 do not. A
        // null Inativo reads as 0 and counts as active.
        return rs.valueAt(i, s("Inativo")).toInt() == 0 && (t == tipo.toInt() || t == kTipoAmbos);
    });
}

QStringList PainelClassificacaoObjeto::responsaveisOferecidos() { return chaves(m_responsaveis, "Id_Comp"); }

QString PainelClassificacaoObjeto::tipoMotivo() const
{
    return m_tipoMotivo->currentIndex() < 0 ? QString() : m_tipoMotivo->currentData().toString();
}

void PainelClassificacaoObjeto::defineTipoMotivo(const QString& otmId)
{
    // An empty id skips the loop and an unknown one finds no item; both end at -1, which shows no
    // type.
    int indice = -1;
    for (int i = 0; !otmId.isEmpty() && i < m_tipoMotivo->count(); ++i)
        if (m_tipoMotivo->itemData(i).toString() == otmId) indice = i;
    m_tipoMotivo->setCurrentIndex(indice);
}

void PainelClassificacaoObjeto::mostraTipoDoMotivo()
{
    const QString motivo = texto("OM_Id");
    // With no reason in the row the shown type is left alone. The user picks a type first and a
    // reason after it, and a reset here would take the type away in between.
    if (motivo.isEmpty() || !m_motivos.isActive()) return;
    const QVariant tipo = m_motivos.lookup(s("OM_Id"), {motivo.toInt()}, s("OTM_Id"));
    if (!tipo.isNull()) defineTipoMotivo(tipo.toString());
}

bool PainelClassificacaoObjeto::temLinha() const { return m_objetos && m_objetos->isActive() && !m_objetos->isEmpty(); }

// Needs a non-null m_objetos; the callers test temLinha first.
void PainelClassificacaoObjeto::edita()
{
    if (!m_objetos->isEditing()) m_objetos->edit();
}

void PainelClassificacaoObjeto::DBLookupTipoMotivoObjetoClick()
{
    if (!temLinha()) return;
    const QString tipo = tipoMotivo();
    if (tipo.isEmpty() || ehAmbos(tipo, m_tipoMotivo->currentText())) return;
    // A reason of another type (not one of every type) no longer fits.
    const QString motivo = texto("OM_Id");
    if (motivo.isEmpty()) return;
    const int doMotivo = m_motivos.lookup(s("OM_Id"), {motivo.toInt()}, s("OTM_Id")).toInt();
    // A row with a reason of type 1 while the user picks type 2: 1 is neither 2 nor 3, so the
    // reason is emptied below. A reason of type 3 would stay.
    if (doMotivo == tipo.toInt() || doMotivo == kTipoAmbos) return;
    edita();
    m_objetos->setValue(s("OM_Id"), QVariant());
    // Keeps the user's pick: should the edit raise currentChanged while the old reason is still in
    // the row, mostraTipoDoMotivo would bring the old type back.
    defineTipoMotivo(tipo);
}

void PainelClassificacaoObjeto::SB_Procurar_MotivoClick()
{
    if (!temLinha()) return;
    QString filtro;
    const QString tipo = tipoMotivo();
    // "Ambos" searches with an empty filter, no type at all stops here, and another type becomes
    // the filter.
    if (!ehAmbos(tipo, tipo.isEmpty() ? QString() : m_tipoMotivo->currentText())) {
        if (tipo.isEmpty()) return;
        filtro = tipo;
    }
    const QString atual = texto("OM_Id");
    const QString escolhido = ui_common::escolheCodigo(s("IniciaMotivoObjeto"), atual, filtro).trimmed();
    // Returning before edita keeps an empty or unchanged answer from putting the record into the
    // edit state.
    if (escolhido.isEmpty() || escolhido == atual) return;
    edita();
    bool numero = false;
    const int id = escolhido.toInt(&numero);
    m_objetos->setValue(s("OM_Id"), numero ? id : 0);
    // After an unfiltered search the chosen reason can be of another type than the one shown.
    // Without this step motivosOferecidos would go on offering reasons of the old type.
    mostraTipoDoMotivo();
}

void PainelClassificacaoObjeto::SB_Expandir_MotivoObjetoClick()
{
    if (!temLinha() || m_motivo->currentText().isEmpty()) return;
    ui_common::MostraTexto(m_motivo->currentText(), s("Objeto - Motivo"), window());
}

// Leaves the chosen type as it is, so the picker goes on offering reasons of that type.
void PainelClassificacaoObjeto::DB_Limpar_MotivoClick()
{
    if (!temLinha()) return;
    edita();
    m_objetos->setValue(s("OM_Id"), QVariant());
}

void PainelClassificacaoObjeto::SpeedButton108Click()
{
    if (m_objetos) AbreHistoricoProvisaoObjeto(window(), *m_objetos);
}

void PainelClassificacaoObjeto::DB_Limpar_ResposavelClick()
{
    if (!temLinha()) return;
    edita();
    // The null stays pending in the edited row; this class does not post it.
    m_objetos->setValue(s("ID_Comp_Litis"), QVariant());
}

} // namespace lavrix::folders
