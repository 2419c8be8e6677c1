/*
 * Fills pickers with catalogue keys, works out which keys each may offer, and writes the choice
 * into a record set handed in by pointer. The functions in causas query the link tables, the
 * panel's own methods cut those lists down further, and each picker consults the result row by row
 * while it is open. vincula must supply the record set before anything can be edited, and
 * abreListas must run for the catalogues to hold rows. m_selecao is a second state beside the
 * record: while it holds codes, the single object picker is disabled.
 */
#include "folders/objects/painelcausapedir.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/services/regrasperfil.h"
#include "folders/lawsuits/seletoresprocesso.h"
#include "folders/objects/tform_objetos_vinculados_causapedir.h"
#include "platform/dataset/fieldlink.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/listarestrita.h"
#include "platform/text/texthelpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>

namespace lavrix::folders {

namespace {

using ::lavrix::text::s;

// Reads the first column as text, because the pickers compare their item keys as text. A join can
// yield a key twice; removeDuplicates keeps the first occurrence, so the ORDER BY still holds:
// rows 4, 7, 4 become "4", "7".
QStringList colunaPainelcausapedir(db::Database db, const QString& sql, const db::Params& params = {})
{
    QStringList r;
    db::Query q = db.select(sql, params);
    while (q.next()) r << q.value(0).toString();
    r.removeDuplicates();
    return r;
}

// The user's profile rule of that number on a field, compared for equality.
core::FiltroPerfil regra(int tipo, const char* campo)
{
    core::FiltroPerfil f = core::FiltroPerfilRegra(s(campo), core::TipoRegraPerfil(tipo), true, false);
    f.like = false;
    return f;
}

QStringList filtraPorRegra(const QStringList& chaves, const core::FiltroPerfil& f)
{
    // An empty rule lets the whole list through.
    if (f.vazio()) return chaves;
    QStringList r;
    for (const QString& c : chaves)
        if (f.aceita(c)) r << c;
    return r;
}

QPushButton* botao(const char* nome, const QString& texto, const QString& dica, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(s(nome));
    b->setToolTip(dica);
    b->setFixedWidth(texto.size() > 2 ? 60 : 24);
    return b;
}

} // namespace

namespace causas {

QStringList CausasPedirOferecidas(db::Database db, const QString& setor)
{
    // Codes ending in a dot are groups and are left out by each query here: "1.2." drops out,
    // "1.2.3" stays.
    if (setor.isEmpty())
        return colunaPainelcausapedir(db, s("SELECT Id_Causa_Pedir FROM Rirod_Causa_Pedir WHERE Cod_Causa_Pedir NOT LIKE '%.' "
                            "ORDER BY Descricao"));
    // The count looks at the links alone, not at the status of the linked causes. A sector whose
    // links all lead to inactive causes gets an empty list and does not fall through to the
    // unlinked causes.
    const bool temVinculo =
        db.scalar(s("SELECT COUNT(*) FROM Rirod_CausaPedir_Setor_Assoc WHERE Cod_Setor = :s"), {{s("s"), setor}}).toInt() > 0;
    if (temVinculo)
        return colunaPainelcausapedir(db,
                      s("SELECT CP.Id_Causa_Pedir FROM Rirod_Causa_Pedir CP "
                        "JOIN Rirod_CausaPedir_Setor_Assoc CS ON CS.Id_Causa_Pedir = CP.Id_Causa_Pedir "
                        "WHERE CP.Cod_Causa_Pedir NOT LIKE '%.' AND CP.Status = 1 AND CS.Cod_Setor = :s "
                        "ORDER BY CP.Descricao"),
                      {{s("s"), setor}});
    // The LEFT JOIN with the null test keeps causes that have no link row; one linked to another
    // sector is left out.
    return colunaPainelcausapedir(db, s("SELECT CP.Id_Causa_Pedir FROM Rirod_Causa_Pedir CP "
                        "LEFT JOIN Rirod_CausaPedir_Setor_Assoc CS ON CS.Id_Causa_Pedir = CP.Id_Causa_Pedir "
                        "WHERE CP.Cod_Causa_Pedir NOT LIKE '%.' AND CP.Status = 1 AND CS.Cod_Setor IS NULL "
                        "ORDER BY CP.Descricao"));
}

std::optional<QStringList> CausasReaisDaCausa(db::Database db, const QVariant& idCausaPedir)
{
    if (idCausaPedir.isNull() || idCausaPedir.toString().isEmpty()) return std::nullopt;
    const QStringList r = colunaPainelcausapedir(db,
                                 s("SELECT CR.Id_Causa_Real FROM Rirod_Causa_Real CR "
                                   "JOIN Rirod_CausaPedir_CausaReal_Assoc A ON A.Id_Causa_Real = CR.Id_Causa_Real "
                                   "WHERE CR.Cod_Causa_Real NOT LIKE '%.' AND A.Id_Causa_Pedir = :c ORDER BY CR.Descricao"),
                                 {{s("c"), idCausaPedir.toLongLong()}});
    // No links turns into nullopt and not into an empty list, so the caller can tell "no
    // restriction" from "nothing allowed".
    if (r.isEmpty()) return std::nullopt;
    return r;
}

QStringList ObjetosDaCausa(db::Database db, const QVariant& idCausaPedir)
{
    // Here the empty list itself stands for no restriction; objetosOferecidos tests for it before
    // narrowing.
    if (idCausaPedir.isNull() || idCausaPedir.toString().isEmpty()) return {};
    return colunaPainelcausapedir(db,
                  s("SELECT O.Codigo FROM Rirod_Objetos O "
                    "JOIN Rirod_CausaPedir_Objeto_Assoc A ON A.Cod_Objeto = O.Codigo "
                    "WHERE O.Codigo NOT LIKE '%.' AND A.Id_Causa_Pedir = :c ORDER BY O.Descricao"),
                  {{s("c"), idCausaPedir.toLongLong()}});
}

QStringList ObjetosDoSetor(db::Database db, const QString& setor)
{
    // Objects without a sector column (catalogue not yet widened) are not narrowed by it.
    if (setor.isEmpty() || !db.columnExists(s("Rirod_Objetos"), s("O_Setor")))
        return colunaPainelcausapedir(db, s("SELECT Codigo FROM Rirod_Objetos WHERE Codigo NOT LIKE '%.' AND Status = 1 "
                            "ORDER BY Descricao"));
    // The sector itself, no sector, and every group above the sector.
    QString grupos;
    // The map already holds :s, so params.size() numbers the groups from 1 and each gets a free
    // name. Two levels above the sector, "1.2." and "1.", add OR O_Setor = :g1 OR O_Setor = :g2.
    db::Params params{{s("s"), setor}};
    for (const QString& nivel : NiveisSetor(setor)) {
        const QString nome = s("g") + QString::number(params.size());
        grupos += s(" OR O_Setor = :") + nome;
        params.insert(nome, nivel);
    }
    // The parentheses hold the ORs together; without them AND would bind first and inactive
    // objects of a group sector would get in.
    return colunaPainelcausapedir(db,
                  s("SELECT Codigo FROM Rirod_Objetos WHERE Codigo NOT LIKE '%.' AND Status = 1 AND "
                    "(O_Setor = :s OR O_Setor = '' OR O_Setor IS NULL") +
                      grupos + s(") ORDER BY Descricao"),
                  params);
}

} // namespace causas

void PainelCausaPedir::restringeObjetos(ui_common::ListaRestrita* seletor)
{
    // Both callbacks share this set, which lives as long as they do. It is filled when the list
    // opens and the filter then just looks keys up, so no query runs per row.
    auto objetos = std::make_shared<QSet<QString>>();
    seletor->setPreparo([this, objetos] {
        // Opening the object picker empties the decision, which hangs on the object.
        if (temLinha() && m_objetos->findField(s("Decisao")) && !m_objetos->value(s("Decisao")).isNull() &&
            m_objetos->isEditing())
            m_objetos->setValue(s("Decisao"), QVariant());
        const QStringList l = objetosOferecidos();
        *objetos = QSet<QString>(l.begin(), l.end());
    });
    seletor->setFiltro([seletor, objetos](int i) { return objetos->contains(seletor->itemData(i).toString()); });
}

PainelCausaPedir::PainelCausaPedir(db::Database db, QWidget* parent) : QWidget(parent), m_db(db)
{
    setObjectName(s("pnlCausaPedir"));
    // Prepares a list without opening it; abreListas does that. The sets are members and children
    // at once: members are destroyed before the widget cleans up its children, and a QObject
    // leaves its parent when destroyed, so none is deleted twice.
    const auto lista = [&](db::RecordSet& rs, const char* sql) {
        rs.setParent(this);
        rs.setDatabase(db);
        rs.setSql(s(sql));
        rs.setReadOnly(true);
    };
    lista(m_causas, "SELECT Id_Causa_Pedir, Descricao, Status FROM Rirod_Causa_Pedir "
                    "WHERE Cod_Causa_Pedir NOT LIKE '%.' ORDER BY Descricao");
    lista(m_causasReais, "SELECT Id_Causa_Real, Descricao, Status FROM Rirod_Causa_Real "
                         "WHERE Cod_Causa_Real NOT LIKE '%.' ORDER BY Descricao");
    lista(m_catalogo, "SELECT Codigo, Descricao FROM Rirod_Objetos ORDER BY Descricao");

    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(0, 0, 0, 0);
    m_lblCausa = new QLabel(s("Causa de Pedir"), this);
    m_causa = new ui_common::ListaRestrita(this);
    m_causa->setObjectName(s("DBL_CausaPedir"));
    m_limpaCausa = botao("Spb_Limpa_CausaPedir", s("X"), s("Limpar"), this);
    m_lblCausaReal = new QLabel(s("Causa Real"), this);
    m_causaReal = new ui_common::ListaRestrita(this);
    m_causaReal->setObjectName(s("DBL_CasuaReal"));
    m_limpaCausaReal = botao("ca", s("X"), s("Limpar"), this);
    m_lblObjeto = new QLabel(s("Objeto"), this);
    m_objeto = new ui_common::ListaRestrita(this);
    m_objeto->setObjectName(s("DBLookupComboBox20"));
    m_listaObjetos = botao("Btn_Lista_Objeto", s("Lista"), s("Selecionar vários objetos da causa de pedir"), this);
    m_limpaObjetos = botao("Spb_Limpa_Objetos", s("X"), s("Limpar"), this);
    for (auto* l : {m_causa, m_causaReal, m_objeto}) l->setMinimumWidth(260);
    grade->addWidget(m_lblCausa, 0, 0);
    grade->addWidget(m_causa, 0, 1);
    grade->addWidget(m_limpaCausa, 0, 2);
    grade->addWidget(m_lblCausaReal, 1, 0);
    grade->addWidget(m_causaReal, 1, 1);
    grade->addWidget(m_limpaCausaReal, 1, 2);
    grade->addWidget(m_lblObjeto, 2, 0);
    grade->addWidget(m_objeto, 2, 1);
    auto* botoesObjeto = new QHBoxLayout;
    botoesObjeto->addWidget(m_limpaObjetos);
    botoesObjeto->addWidget(m_listaObjetos);
    grade->addLayout(botoesObjeto, 2, 2);
    grade->setColumnStretch(1, 1);

    // Offered rows, worked out when each list drops down.
    auto causas = std::make_shared<QSet<QString>>();
    m_causa->setPreparo([this, causas] {
        const QStringList l = causasOferecidas();
        *causas = QSet<QString>(l.begin(), l.end());
    });
    m_causa->setFiltro([this, causas](int i) { return causas->contains(m_causa->itemData(i).toString()); });
    auto reais = std::make_shared<QSet<QString>>();
    m_causaReal->setPreparo([this, reais] {
        const QStringList l = causasReaisOferecidas();
        *reais = QSet<QString>(l.begin(), l.end());
    });
    m_causaReal->setFiltro([this, reais](int i) { return reais->contains(m_causaReal->itemData(i).toString()); });
    restringeObjetos(m_objeto);

    ui::conecta(m_limpaCausa, &QPushButton::clicked, this, [this] { Spb_Limpa_CausaPedirClick(); });
    ui::conecta(m_limpaCausaReal, &QPushButton::clicked, this, [this] { caClick(); });
    ui::conecta(m_listaObjetos, &QPushButton::clicked, this, [this] { Btn_Lista_ObjetoClick(); });
    ui::conecta(m_limpaObjetos, &QPushButton::clicked, this, [this] { Spb_Limpa_ObjetosClick(); });
    atualizaEstado();
}

void PainelCausaPedir::vincula(db::RecordSet* objetos)
{
    m_objetos = objetos;
    db::bindLookupCombo(m_causa, objetos, s("Id_Causa_Pedir"), &m_causas, s("Id_Causa_Pedir"), s("Descricao"));
    db::bindLookupCombo(m_causaReal, objetos, s("Id_Causa_Real"), &m_causasReais, s("Id_Causa_Real"), s("Descricao"));
    db::bindLookupCombo(m_objeto, objetos, s("Objeto"), &m_catalogo, s("Codigo"), s("Descricao"));
    // After the links, so the record already holds the choice.
    ui::conecta(m_causa, &QComboBox::activated, this, [this](int) { causaMudou(); });
    ui::conecta(m_objeto, &QComboBox::activated, this, [this](int i) {
        emit objetoEscolhido(m_objeto->itemData(i).toString());
    });
}

void PainelCausaPedir::definePasta(const QString& pasta, const QString& setor)
{
    m_pasta = pasta;
    // Trimming makes a sector of blanks count as no sector, which the isEmpty tests of the
    // offering code depend on.
    m_setor = setor.trimmed();
}

void PainelCausaPedir::defineModuloCausas(bool ligado)
{
    m_modulo = ligado;
    // The list button is hidden without the module, and a leftover selection would keep the object
    // picker disabled.
    if (!ligado) m_selecao.clear();
    atualizaEstado();
}

void PainelCausaPedir::abreListas()
{
    // Comes first because it settles m_modulo, which decides below whether the two cause
    // catalogues are opened. Closing before opening makes a list read its catalogue again.
    defineModuloCausas(core::datamGer().LeParametroLogico(s("HabilitaNovoModuloOBjetos")));
    m_catalogo.close();
    m_catalogo.open();
    if (!m_modulo) return;
    m_causas.close();
    m_causas.open();
    m_causasReais.close();
    m_causasReais.open();
}

void PainelCausaPedir::limpaSelecao()
{
    m_selecao.clear();
    atualizaEstado();
    emit selecaoMudou(m_selecao);
}

QStringList PainelCausaPedir::causasOferecidas()
{
    QStringList l = causas::CausasPedirOferecidas(m_db, m_setor);
    return filtraPorRegra(l, regra(11, "Id_Causa_Pedir"));
}

// Narrows in steps that keep the order: the links of the cause, the active rows when a sector is
// set, then the rule. With links 3, 5, 8 and active rows 5, 8, 9 the rule receives 5 and 8.
QStringList PainelCausaPedir::causasReaisOferecidas()
{
    const std::optional<QStringList> daCausa = causas::CausasReaisDaCausa(m_db, causaAtual());
    QStringList l;
    if (daCausa) {
        l = *daCausa;
    } else {
        // The picker's own items are the whole catalogue, so no further query is needed.
        for (int i = 0; i < m_causaReal->count(); ++i) l << m_causaReal->itemData(i).toString();
    }
    // With a cost sector only the active real causes.
    if (!m_setor.isEmpty()) {
        const QStringList ativas =
            colunaPainelcausapedir(m_db, s("SELECT Id_Causa_Real FROM Rirod_Causa_Real WHERE Status = 1"));
        const QSet<QString> a(ativas.begin(), ativas.end());
        QStringList r;
        for (const QString& c : l)
            if (a.contains(c)) r << c;
        l = r;
    }
    return filtraPorRegra(l, regra(12, "Id_Causa_Real"));
}

QStringList PainelCausaPedir::objetosOferecidos()
{
    QStringList l = causas::ObjetosDoSetor(m_db, m_setor);
    // With the cause-of-action panel, the objects of the chosen cause when
    // it has any.
    if (m_modulo) {
        const QStringList daCausa = causas::ObjetosDaCausa(m_db, causaAtual());
        if (!daCausa.isEmpty()) {
            // If the cause gives objects A and B and the sector B and C, B remains. When they
            // share nothing the result is empty; the sector's list stands only when the cause has
            // no linked objects.
            const QSet<QString> doSetor(l.begin(), l.end());
            QStringList r;
            for (const QString& c : daCausa)
                if (doSetor.contains(c)) r << c;
            l = r;
        }
    }
    return filtraPorRegra(l, regra(10, "Codigo"));
}

QVariant PainelCausaPedir::causaAtual() const
{
    if (!temLinha()) return {};
    return m_objetos->value(s("Id_Causa_Pedir"));
}

// Covers a null pointer before vincula, a closed record set and one without rows, so m_objetos may
// be used once this returns true.
bool PainelCausaPedir::temLinha() const { return m_objetos && m_objetos->isActive() && !m_objetos->isEmpty(); }

// Runs on the user's pick. A record still being inserted is not in the Edit state and keeps its
// real cause and object.
void PainelCausaPedir::causaMudou()
{
    // An edited object whose cause changed loses the real cause and the
    // object of the former cause.
    if (!temLinha() || m_objetos->state() != db::DataSetState::Edit) return;
    db::Field& causa = m_objetos->fieldByName(s("Id_Causa_Pedir"));
    // Compares with the field's old value, as text. Going from cause 5 to 7 clears both fields;
    // picking 5 again returns here and leaves them empty, as nothing brings the former values
    // back.
    if (causa.value().toString() == causa.oldValue().toString()) return;
    for (const char* campo : {"Id_Causa_Real", "Objeto"}) {
        db::Field& f = m_objetos->fieldByName(s(campo));
        if (!f.isNull()) f.clear();
    }
}

void PainelCausaPedir::limpaCampo(const QString& campo)
{
    if (!temLinha()) return;
    if (!m_objetos->isEditing()) m_objetos->edit();
    m_objetos->setValue(campo, QVariant());
}

void PainelCausaPedir::Spb_Limpa_CausaPedirClick() { limpaCampo(s("Id_Causa_Pedir")); }

void PainelCausaPedir::caClick() { limpaCampo(s("Id_Causa_Real")); }

void PainelCausaPedir::Btn_Lista_ObjetoClick()
{
    const QVariant causa = causaAtual();
    if (causa.isNull() || causa.toString().isEmpty()) {
        ui::warning(s("Selecione a causa de Pedir antes de selecionar os objetos!"));
        return;
    }
    TForm_Objetos_Vinculados_CausaPedir dialogo(m_db, causa, m_selecao, window());
    dialogo.exec();
    // What counts is m_selecao, not the result of exec, so a selection left from an earlier visit
    // has the same effect. Codes in the selection replace the single object, which is therefore
    // emptied. The picker's index is reset separately, because the record is written only while it
    // is being edited.
    if (!m_selecao.isEmpty() && temLinha() && m_objetos->isEditing()) m_objetos->setValue(s("Objeto"), QVariant());
    if (!m_selecao.isEmpty()) m_objeto->setCurrentIndex(-1);
    atualizaEstado();
    emit selecaoMudou(m_selecao);
}

void PainelCausaPedir::Spb_Limpa_ObjetosClick()
{
    // The selection goes first, so it is emptied even without a row, where limpaCampo returns at
    // once.
    m_selecao.clear();
    atualizaEstado();
    emit selecaoMudou(m_selecao);
    limpaCampo(s("Objeto"));
}

// The widgets do not follow m_modulo and m_selecao by themselves, so a change of either must be
// followed by this call.
void PainelCausaPedir::atualizaEstado()
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_lblCausa, m_causa, m_limpaCausa, m_lblCausaReal, m_causaReal,
                                                      m_limpaCausaReal, m_listaObjetos})
        w->setVisible(m_modulo);
    m_listaObjetos->setEnabled(m_modulo);
    m_objeto->setEnabled(m_selecao.isEmpty());
}

} // namespace lavrix::folders
