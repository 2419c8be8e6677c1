#include "folders/search/paginapesquisapastas.h"

#include "folders/rules/diferencaspasta.h"
#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/contadores.h"
#include "core/routines/localsettings.h"
#include "core/services/regrasperfil.h"
#include "core/session.h"
#include "folders/parties/regraspastas.h"
#include "folders/record/tpastas.h"
#include "folders/search/montapesquisapastas.h"
#include "folders/search/tfrm_pesquisa_trabalhista.h"
#include "platform/db/query.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/gridtexts.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telas.h"
#include "core/programflags.h"
#include "folders/screen/montafiltrolimitevaras.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace lavrix::folders {

namespace {

const QColor kPrata(192, 192, 192);   // greyed by a registry picker
const QColor kCinza3D(227, 227, 227); // greyed by the check-list dialog
constexpr int kTagCriterio = 10;
constexpr int kTagData = 547;
constexpr int kTagNumeros = 549;
constexpr int kTagLetras = 551;

const QStringList kMeses{QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
                         QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
                         QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
                         QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};

void marca(QWidget* w, int tag) { w->setProperty("tag", tag); }


// Keys a box accepts; any other key is dropped (with a warning when asked).
class FiltroTeclas : public QObject {
public:
    FiltroTeclas(QObject* parent, std::function<bool(QChar)> aceita, QString aviso = {})
        : QObject(parent), m_aceita(std::move(aceita)), m_aviso(std::move(aviso))
    {
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return QObject::eventFilter(o, e);
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
            k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->text().isEmpty())
            return false;
        if (m_aceita(k->text().at(0))) return false;
        if (!m_aviso.isEmpty()) ui::executa(o, [&] { ui::warning(m_aviso); });
        return true;
    }

private:
    std::function<bool(QChar)> m_aceita;
    QString m_aviso;
};

// A grid of captioned rows.
class Formulario {
public:
    explicit Formulario(QWidget* pagina) : m_pagina(pagina), m_grade(new QGridLayout(pagina)) {}
    QGridLayout* grade() const { return m_grade; }
    // caption | widget [| extras]
    QLabel* linha(const QString& legenda, QWidget* w, QList<QWidget*> extras = {})
    {
        auto* rotulo = new QLabel(legenda, m_pagina);
        rotulo->setBuddy(w);
        m_grade->addWidget(rotulo, m_linha, 0);
        if (extras.isEmpty()) {
            m_grade->addWidget(w, m_linha, 1);
        } else {
            auto* h = new QHBoxLayout;
            h->setSpacing(2);
            h->addWidget(w, 1);
            for (QWidget* x : extras) h->addWidget(x);
            m_grade->addLayout(h, m_linha, 1);
        }
        ++m_linha;
        return rotulo;
    }
    void sozinho(QWidget* w) { m_grade->addWidget(w, m_linha++, 0, 1, 2); }
    void fim() { m_grade->setRowStretch(m_linha, 1); }

private:
    QWidget* m_pagina;
    QGridLayout* m_grade;
    int m_linha = 0;
};

QWidget* rolavel(QWidget* conteudo)
{
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(conteudo);
    return area;
}

QStringList naoVaziosDe(const QStringList& l)
{
    QStringList out;
    for (const QString& s : l)
        if (!s.trimmed().isEmpty()) out << s.trimmed();
    return out;
}

// The children of the chosen parent themes.
db::SqlCondition envolveTemas(const QVariantList& pais)
{
    const db::SqlCondition em = db::SqlCondition::in(QStringLiteral("PA1.PTA_IdPai"), pais);
    return db::SqlCondition(QStringLiteral("A.PT_Id IN (SELECT PA1.PTA_IdFilho FROM Rirod_ParecerTemasAssoc PA1 WHERE ") +
                                em.positionalSql() + QStringLiteral(")"),
                            em.values());
}

// The first column of a query's rows; nullopt when the query cannot run
// (a registry whose table is not in this database restricts nothing).
std::optional<QStringList> valoresDe(const QString& sql, const db::Params& params = {})
{
    try {
        QStringList out;
        db::Query q = core::database().select(sql, params);
        while (q.next()) out << q.value(0).toString();
        return out;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Two value sets that both restrict (nullopt: no restriction).
std::optional<QStringList> ambos(const std::optional<QStringList>& a, const std::optional<QStringList>& b)
{
    if (!a) return b;
    if (!b) return a;
    QStringList out;
    for (const QString& v : *a)
        if (b->contains(v)) out << v;
    return out;
}

std::optional<QStringList> regraPerfil(const char* chave)
{
    return core::ValoresPerfilRegra(QString::fromLatin1(chave), false);
}

bool instalacaoEntre(std::initializer_list<const char*> perfis)
{
    const QString i = core::datamGer().instalacao();
    for (const char* p : perfis)
        if (i == QLatin1String(p)) return true;
    return false;
}

} // namespace

// ------------------------------------------------------------------ list

ListaPesquisa::ListaPesquisa(QWidget* parent) : ui_common::ListaRestrita(parent)
{
    // The rule is asked once each time the list drops down.
    setPreparo([this] { m_permitidos = regra ? regra() : std::nullopt; });
    setFiltro([this](int linha) {
        return linha <= 0 || !m_permitidos || m_permitidos->contains(itemData(linha).toString());
    });
    addItem(QString(), QVariant());
    setMinimumContentsLength(12);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

void ListaPesquisa::carrega(const QString& sql)
{
    const QVariant atual = currentData();
    clear();
    addItem(QString(), QVariant());
    if (sql.isEmpty()) return;
    try {
        db::Query q = core::database().select(sql);
        while (q.next()) addItem(q.value(1).toString(), q.value(0));
    } catch (const std::exception&) {
        // The registry's table is not in this database: an empty list.
    }
    const int i = findData(atual);
    setCurrentIndex(i < 0 ? 0 : i);
}

bool ListaPesquisa::oferecido(int linha) const
{
    if (linha <= 0 || !regra) return true;
    const std::optional<QStringList> permitidos = regra();
    return !permitidos || permitidos->contains(itemData(linha).toString());
}

void ListaPesquisa::showPopup()
{
    if (largura == LarguraLista::Ajustada) ui_common::AjustaLarguraLookup(this);
    else if (largura == LarguraLista::Controle) view()->setMinimumWidth(width());
    ui_common::ListaRestrita::showPopup();
    if (aposAbrir) aposAbrir();
}

void ListaPesquisa::keyPressEvent(QKeyEvent* e)
{
    const int antes = currentIndex();
    ui_common::ListaRestrita::keyPressEvent(e);
    pulaNaoOferecidos(antes);
}

void ListaPesquisa::wheelEvent(QWheelEvent* e)
{
    const int antes = currentIndex();
    ui_common::ListaRestrita::wheelEvent(e);
    pulaNaoOferecidos(antes);
}

void ListaPesquisa::pulaNaoOferecidos(int antes)
{
    const int agora = currentIndex();
    if (agora == antes || agora <= 0 || !regra) return;
    const std::optional<QStringList> permitidos = regra();
    if (!permitidos) return;
    const auto permitido = [&](int i) { return i == 0 || permitidos->contains(itemData(i).toString()); };
    if (permitido(agora)) return;
    const int passo = agora > antes ? 1 : -1;
    for (int i = agora + passo; i >= 0 && i < count(); i += passo)
        if (permitido(i)) {
            setCurrentIndex(i);
            emit activated(i);
            return;
        }
    setCurrentIndex(antes);
    emit activated(antes);
}

QPair<QDate, QDate> periodoCalendario(const QDate& d, BuscaCalendario escolha)
{
    switch (escolha) {
    case BuscaCalendario::SeteDias: return {d, d.addDays(7)};
    case BuscaCalendario::Semana: {
        const QDate inicio = d.addDays(1 - d.dayOfWeek());
        return {inicio, inicio.addDays(6)};
    }
    case BuscaCalendario::QuinzeDias: return {d, d.addDays(15)};
    case BuscaCalendario::TrintaDias: return {d, d.addDays(30)};
    case BuscaCalendario::Mes: return {QDate(d.year(), d.month(), 1), QDate(d.year(), d.month(), d.daysInMonth())};
    case BuscaCalendario::Ano: return {QDate(d.year(), 1, 1), QDate(d.year(), 12, 31)};
    case BuscaCalendario::Dia:
    case BuscaCalendario::Manual: break;
    }
    return {d, d};
}

// ------------------------------------------------------------------ page

namespace {

QLineEdit* caixa(QWidget* pai, const char* nome, int tag = kTagCriterio)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    marca(e, tag);
    return e;
}
QLineEdit* caixaData(QWidget* pai, const char* nome)
{
    QLineEdit* e = caixa(pai, nome, kTagData);
    e->setInputMask(QStringLiteral("00/00/0000;_"));
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    return e;
}
QCheckBox* caixaMarca(QWidget* pai, const QString& legenda, const char* nome, int tag = kTagCriterio)
{
    auto* c = new QCheckBox(legenda, pai);
    c->setObjectName(QString::fromLatin1(nome));
    if (tag) marca(c, tag);
    return c;
}
QPlainTextEdit* memo(QWidget* pai, const char* nome)
{
    auto* m = new QPlainTextEdit(pai);
    m->setObjectName(QString::fromLatin1(nome));
    m->setMaximumHeight(m->fontMetrics().height() * 3 + 12);
    marca(m, kTagCriterio);
    return m;
}
QToolButton* botao(QWidget* pai, const char* nome, const QString& texto, const QString& dica = {})
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    if (!dica.isEmpty()) b->setToolTip(dica);
    return b;
}
ListaPesquisa* lista(QWidget* pai, const char* nome, const QString& sql, const char* regra = nullptr)
{
    auto* l = new ListaPesquisa(pai);
    l->setObjectName(QString::fromLatin1(nome));
    marca(l, kTagCriterio);
    l->carrega(sql);
    if (regra) {
        const QString chave = QString::fromLatin1(regra);
        l->regra = [chave] { return core::ValoresPerfilRegra(chave, false); };
    }
    return l;
}
QGroupBox* grupoRadio(QWidget* pai, const QString& titulo, const char* nome, const QStringList& opcoes, int colunas,
                      QButtonGroup** grupo, int tag)
{
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QString::fromLatin1(nome));
    if (tag) marca(g, tag);
    g->setProperty("radioGroup", true);
    auto* grade = new QGridLayout(g);
    *grupo = new QButtonGroup(g);
    for (int i = 0; i < opcoes.size(); ++i) {
        auto* r = new QRadioButton(opcoes.at(i), g);
        r->setObjectName(QString::fromLatin1(nome) + QString::number(i));
        grade->addWidget(r, i / colunas, i % colunas);
        (*grupo)->addButton(r, i);
    }
    (*grupo)->button(0)->setChecked(true);
    return g;
}
QWidget* intervalo(QWidget* pai, QLineEdit* a, QLineEdit* b, QToolButton* limpa = nullptr)
{
    auto* w = new QWidget(pai);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(a);
    h->addWidget(new QLabel(QStringLiteral("a"), w));
    h->addWidget(b);
    if (limpa) h->addWidget(limpa);
    h->addStretch(1);
    return w;
}

const QString kAdvogados = QStringLiteral("SELECT Codigo, Nome FROM Rirod_Advogado ORDER BY Nome");
const QString kCausasPedir = QStringLiteral("SELECT Id_Causa_Pedir, Descricao FROM Rirod_Causa_Pedir "
                                            "WHERE Status = 1 AND Cod_Causa_Pedir NOT LIKE '%.' ORDER BY Descricao");
const QString kCausasReais = QStringLiteral("SELECT Id_Causa_Real, Descricao FROM Rirod_Causa_Real "
                                            "WHERE Status = 1 AND Cod_Causa_Real NOT LIKE '%.' ORDER BY Descricao");
const QString kTribunais = QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Tribunais ORDER BY Descricao");

} // namespace

PaginaPesquisaPastas::PaginaPesquisaPastas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsPesquisa"));
    auto* h = new QHBoxLayout(this);
    auto* coluna = new QWidget(this);
    coluna->setObjectName(QStringLiteral("pnlColunaPesquisa"));
    montaColunaRapida(coluna);
    h->addWidget(coluna);

    auto* direita = new QStackedWidget(this);
    pnlDetalhada = new QWidget(direita);
    pnlDetalhada->setObjectName(QStringLiteral("pnlPesquisaDetalhada"));
    auto* centro = new QGridLayout(pnlDetalhada);
    btnPesquisaDetalhada = new QPushButton(QStringLiteral("Pesquisa &Detalhada"), pnlDetalhada);
    btnPesquisaDetalhada->setObjectName(QStringLiteral("btnPesquisaDetalhada"));
    btnPesquisaDetalhada->setMinimumSize(220, 60);
    centro->addWidget(btnPesquisaDetalhada, 0, 0, Qt::AlignCenter);
    pgcPesquisa = new QTabWidget(direita);
    pgcPesquisa->setObjectName(QStringLiteral("pgcPesquisa"));
    direita->addWidget(pnlDetalhada);
    direita->addWidget(pgcPesquisa);
    h->addWidget(direita, 1);
    montaAbas();
    ui::conecta(btnPesquisaDetalhada, &QPushButton::clicked, this, [this] { pesquisaDetalhada(); });
    // The same toggle beside the tabs hides the detailed page again.
    auto* ocultar = new QPushButton(QStringLiteral("Pesquisa Detalhada"), pgcPesquisa);
    ocultar->setObjectName(QStringLiteral("btnOcultaDetalhada"));
    pgcPesquisa->setCornerWidget(ocultar, Qt::TopRightCorner);
    ui::conecta(ocultar, &QPushButton::clicked, this, [this] { pesquisaDetalhada(); });

    // State of a new screen: status "Todos", the list of last inserted
    // folders empty, the per-machine options read, the detailed page hidden,
    // a client-bound user's client fixed.
    cbxStatusPasta->setCurrentIndex(cbxStatusPasta->findText(QStringLiteral("Todos")));
    chkGridSimplificado->setChecked(core::LeConfigLocal(QStringLiteral("ConsultaSimplificadaGrid"), QStringLiteral("PASTAS")) ==
                                    QLatin1String("-1"));
    chkExibeUltimas->setChecked(core::LeConfigLocal(QStringLiteral("MostrarUltimasInclusoes"), QStringLiteral("PASTAS")) ==
                                QLatin1String("-1"));
    if (!core::session().clientCode.isEmpty()) {
        edtCodCliente->setText(core::session().clientCode);
        edtCodCliente->setEnabled(false);
        btnCliente->hide();
        btnCodCliente->hide();
    }
    filtrosListas();
}

PaginaPesquisaPastas::~PaginaPesquisaPastas() = default;

void PaginaPesquisaPastas::filtrosListas()
{
    // Lawyer lists: the lawyer profile rule; some installations offer only
    // the active lawyers.
    const bool soAtivos = instalacaoEntre({"Tobrin", "Norvik", "Tessar"});
    auto advogados = [soAtivos]() -> std::optional<QStringList> {
        const std::optional<QStringList> perfil = regraPerfil("advogado");
        if (!soAtivos) return perfil;
        return ambos(valoresDe(QStringLiteral("SELECT Codigo FROM Rirod_Advogado WHERE Status = 'Ativo'")), perfil);
    };
    for (ListaPesquisa* l : {cbxAdvogado, cbxAdvCooperador, cbxAdvAssinante, cbxAdvSocio, cbxEscritorio, cbxMovAdvogado})
        l->regra = advogados;

    // Loans: the people who may hold folders (keyed by name), within the
    // lawyer profile rule.
    const bool correspondentes = instalacaoEntre({"Gorsk", "Merrow"});
    cbxPessoa->regra = [correspondentes]() -> std::optional<QStringList> {
        const QString condicao = correspondentes
                                     ? QStringLiteral("COALESCE(Correspondente, 0) = 0 AND COALESCE(Status, '') <> 'Bloqueado' "
                                                      "AND VisualizarAdvPasta = 1")
                                     : QStringLiteral("Status = 'Ativo' AND VisualizarAdvPasta = 1");
        QString sql = QStringLiteral("SELECT Nome FROM Rirod_Advogado WHERE ") + condicao;
        db::Params params;
        if (const std::optional<QStringList> perfil = regraPerfil("advogado")) {
            QVariantList v;
            for (const QString& c : *perfil) v << c;
            const db::SqlCondition em = db::SqlCondition::in(QStringLiteral("Codigo"), v);
            sql += QStringLiteral(" AND ") + em.text(QStringLiteral("adv"));
            params = em.params(QStringLiteral("adv"));
        }
        return valoresDe(sql, params);
    };

    // Units: the active ones within the unit rule.
    cbxUnidade->regra = [] {
        return ambos(valoresDe(QStringLiteral("SELECT Codigo FROM Rirod_Unidade WHERE COALESCE(inativo, 0) = 0")),
                     regraPerfil("unidade"));
    };

    // Object types: with an object chosen, the types linked to it and the
    // types linked to no object (group codes left out).
    cbxTipoObjeto->regra = [this]() -> std::optional<QStringList> {
        const QString objeto = cbxObjeto->codigo();
        if (objeto.isEmpty()) return std::nullopt;
        return valoresDe(QStringLiteral("SELECT T.codigo FROM Rirod_TipoObjeto T WHERE T.codigo NOT LIKE '%.' AND "
                                        "(T.codigo IN (SELECT L.cod_tipoobjeto FROM Rirod_Objeto_TipoObj L WHERE L.cod_objeto = :o) "
                                        "OR NOT EXISTS (SELECT 1 FROM Rirod_Objeto_TipoObj L WHERE L.cod_tipoobjeto = T.codigo))"),
                         {{QStringLiteral("o"), objeto}});
    };

    // Process types: with a cost sector typed, the types linked to it and
    // the types linked to no sector, within the type rule; the list of the
    // legal-opinion tab keeps its own limit (RestringePasta) on top.
    auto tipos = [this]() -> std::optional<QStringList> {
        const std::optional<QStringList> perfil = regraPerfil("tipo_projeto");
        const QString setor = edtSetor->text().trimmed();
        if (setor.isEmpty()) return perfil;
        return ambos(valoresDe(SqlTiposProcessoDoSetor(), {{QStringLiteral("setor"), setor}}), perfil);
    };
    cbxTipoProcesso->regra = tipos;
    cbxTipoPareceres->regra = tipos;

    // Lists widened to their longest entry when they open.
    for (ListaPesquisa* l : {cbxAdvogado, cbxAdvCooperador, cbxAdvAssinante, cbxAdvSocio, cbxEscritorio, cbxMovAdvogado,
                             cbxPessoa, cbxStatusCliente, cbxEsfera, cbxFase, cbxObjPerda, cbxTribunal, cbxObjTribunal,
                             cbxObjeto, cbxCausaReal, cbxTipoObjeto, cbxTipoProcesso, cbxTipoPareceres, cbxUnidade,
                             cbxHierarquia, cbxMovCodigo, cbxDistVara, cbxDistTipoVara})
        l->largura = LarguraLista::Ajustada;

    // The robot-rule list opens on the current folder's rule (highlighted,
    // not chosen) when nothing is chosen in it yet.
    cbxRegraVigilo->aposAbrir = [this] {
        if (!regraVigiloPasta || cbxRegraVigilo->currentIndex() > 0) return;
        const QVariant regra = regraVigiloPasta();
        if (!regra.isValid() || regra.isNull()) return;
        for (int linha = 1; linha < cbxRegraVigilo->count(); ++linha)
            if (cbxRegraVigilo->itemData(linha).toString() == regra.toString()) {
                cbxRegraVigilo->view()->setCurrentIndex(cbxRegraVigilo->model()->index(linha, 0));
                return;
            }
    };
    filtrosVaras();

    // Real causes: those of the chosen cause of action, within the rule.
    cbxCausaReal->regra = [this]() -> std::optional<QStringList> {
        const std::optional<QStringList> perfil = regraPerfil("causa_real");
        const QVariant causa = cbxCausaPedir->chave();
        if (!causa.isValid() || causa.isNull() || causa.toString().isEmpty()) return perfil;
        return ambos(valoresDe(QStringLiteral("SELECT Id_Causa_Real FROM Rirod_CausaPedir_CausaReal_Assoc "
                                              "WHERE Id_Causa_Pedir = :c"),
                               {{QStringLiteral("c"), causa}}),
                     perfil);
    };
}

void PaginaPesquisaPastas::filtrosVaras()
{
    // Division types and divisions: with courts linked to division types,
    // the active types linked to the court of the folder's current lawsuit
    // or to no court (and the divisions of those types); otherwise the
    // active ones, the divisions within the limits of the folder's court.
    const auto tiposDoTribunal = [this]() -> QString {
        if (!core::datamGer().LeParametroLogico(QStringLiteral("VinculoTribunais")) || !contextoVaras) return {};
        return contextoVaras().tribunalDistribuicao.trimmed();
    };
    const QString ligados = QStringLiteral(
        "(%1 IN (SELECT L.Cod_TipoVara FROM Rirod_Tribunais_TipoVara L WHERE L.Cod_Tribunal = :t) OR NOT EXISTS "
        "(SELECT 1 FROM Rirod_Tribunais_TipoVara L WHERE L.Cod_TipoVara = %1))");
    cbxDistTipoVara->regra = [tiposDoTribunal, ligados]() -> std::optional<QStringList> {
        const QString tribunal = tiposDoTribunal();
        if (tribunal.isEmpty())
            return valoresDe(QStringLiteral("SELECT Codigo FROM rirod_tipovara WHERE COALESCE(Inativo, 0) = 0"));
        return valoresDe(QStringLiteral("SELECT T.Codigo FROM rirod_tipovara T WHERE COALESCE(T.Inativo, 0) = 0 AND ") +
                             ligados.arg(QStringLiteral("T.Codigo")),
                         {{QStringLiteral("t"), tribunal}});
    };
    cbxDistVara->regra = [this, tiposDoTribunal, ligados]() -> std::optional<QStringList> {
        const QString tribunal = tiposDoTribunal();
        if (!tribunal.isEmpty())
            return valoresDe(QStringLiteral("SELECT V.Codigo FROM rirod_varas V WHERE COALESCE(V.Inativo, 0) = 0 AND ") +
                                 ligados.arg(QStringLiteral("V.Tipo")),
                             {{QStringLiteral("t"), tribunal}});
        const QString daPasta = contextoVaras ? contextoVaras().tribunalPasta.trimmed() : QString();
        FiltroLimiteVaras limites;
        if (!daPasta.isEmpty()) {
            const std::optional<QStringList> limite =
                valoresDe(QStringLiteral("SELECT Limite FROM Rirod_Tribunais WHERE Codigo = :t"), {{QStringLiteral("t"), daPasta}});
            if (limite && !limite->isEmpty()) limites = MontaFiltroLimiteVaras(limite->first());
        }
        try {
            QStringList out;
            db::Query q = core::database().select(
                QStringLiteral("SELECT Codigo, Tipo, Vara FROM rirod_varas WHERE COALESCE(Inativo, 0) = 0"));
            while (q.next())
                if (limites.passa(q.value(1).toString(), q.value(2))) out << q.value(0).toString();
            return out;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };

    // "Tribunal / Local:": with courts linked to sectors and states, the
    // courts of the typed cost sector and of the chosen state (or linked to
    // none); always within the court profile rule.
    cbxDistTribunal->regra = [this]() -> std::optional<QStringList> {
        const std::optional<QStringList> perfil = regraPerfil("tribunal");
        if (!core::datamGer().LeParametroLogico(QStringLiteral("VinculoTribunais"))) return perfil;
        const QString setor = edtSetor->text().trimmed();
        const QString uf = cbxDistUF->isEnabled() && cbxDistUF->currentIndex() >= 0 ? cbxDistUF->currentText() : QString();
        if (setor.isEmpty() && uf.isEmpty()) return perfil;
        QString sql = QStringLiteral("SELECT T.Codigo FROM Rirod_Tribunais T WHERE T.Codigo NOT LIKE '%.'");
        db::Params params;
        if (!setor.isEmpty()) {
            sql += QStringLiteral(" AND (EXISTS (SELECT 1 FROM Rirod_Tribunais_Setor S WHERE S.Cod_Tribunal = T.Codigo "
                                  "AND S.Cod_Setor = :s) OR NOT EXISTS (SELECT 1 FROM Rirod_Tribunais_Setor S "
                                  "WHERE S.Cod_Tribunal = T.Codigo))");
            params.insert(QStringLiteral("s"), setor);
        }
        if (!uf.isEmpty()) {
            sql += QStringLiteral(" AND (EXISTS (SELECT 1 FROM Rirod_Tribunais_UF U WHERE U.Cod_Tribunal = T.Codigo "
                                  "AND U.UF = :u) OR NOT EXISTS (SELECT 1 FROM Rirod_Tribunais_UF U "
                                  "WHERE U.Cod_Tribunal = T.Codigo))");
            params.insert(QStringLiteral("u"), uf);
        }
        return ambos(valoresDe(sql, params), perfil);
    };
    // A court chosen while several are chosen takes the first place.
    ui::conecta(cbxDistTribunal, &QComboBox::activated, this, [this](int) {
        if (!m_tribunais.isEmpty() && !cbxDistTribunal->codigo().isEmpty()) m_tribunais[0] = cbxDistTribunal->codigo();
    });
}

void PaginaPesquisaPastas::mostraCausas()
{
    // While component rules are being edited both are shown and enabled, so
    // that they can be given rules. Otherwise they belong to the new objects
    // module, where each follows its component rule.
    if (core::ModoEdicaoPermissoes) {
        for (QWidget* w : m_causaPedir + m_causaReal) {
            w->setVisible(true);
            w->setEnabled(true);
        }
        cbxCausaPedir->carrega(kCausasPedir);
        cbxCausaReal->carrega(kCausasReais);
        return;
    }
    const bool modulo = core::datamGer().LeParametroLogico(QStringLiteral("HabilitaNovoModuloOBjetos"));
    const bool pedir = modulo && core::ComponenteVisivel(QStringLiteral("DBL_CausaPedir_Pesquisa"));
    const bool real = modulo && core::ComponenteVisivel(QStringLiteral("DBL_CausaReal_Pesquisa"));
    for (QWidget* w : m_causaPedir) w->setVisible(pedir);
    for (QWidget* w : m_causaReal) w->setVisible(real);
    if (pedir) cbxCausaPedir->carrega(kCausasPedir);
    if (real) cbxCausaReal->carrega(kCausasReais);
}

void PaginaPesquisaPastas::gravaOpcoesLocais() const
{
    core::GravaConfigLocal(QStringLiteral("ConsultaSimplificadaGrid"), QStringLiteral("PASTAS"),
                           chkGridSimplificado->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    core::GravaConfigLocal(QStringLiteral("MostrarUltimasInclusoes"), QStringLiteral("PASTAS"),
                           chkExibeUltimas->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
}

void PaginaPesquisaPastas::montaColunaRapida(QWidget* coluna)
{
    auto* v = new QVBoxLayout(coluna);
    v->setSpacing(2);
    auto rotulo = [&](const QString& t, QWidget* buddy) {
        auto* l = new QLabel(t, coluna);
        l->setBuddy(buddy);
        v->addWidget(l);
    };
    auto comBotao = [&](QWidget* w, QToolButton* b) {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(w, 1);
        h->addWidget(b);
        v->addLayout(h);
    };
    edtNumProcesso = caixa(coluna, "edtNumProcesso");
    rotulo(QStringLiteral("Número do processo que contenha"), edtNumProcesso);
    v->addWidget(edtNumProcesso);
    chkSomenteNumeros = caixaMarca(coluna, QStringLiteral("Pesquisar somente números"), "chkSomenteNumeros");
    chkSomenteNumeros->setToolTip(QStringLiteral("Pesquisar somente os números do número do processo."));
    v->addWidget(chkSomenteNumeros);
    edtOutraParte = caixa(coluna, "edtOutraParte");
    rotulo(QStringLiteral("Outra parte que contenha"), edtOutraParte);
    v->addWidget(edtOutraParte);
    chkFonetica = caixaMarca(coluna, QStringLiteral("Usar pesquisa fonética"), "chkFonetica");
    v->addWidget(chkFonetica);
    edtDescricao = caixa(coluna, "edtDescricao");
    rotulo(QStringLiteral("Descrição que contenha"), edtDescricao);
    v->addWidget(edtDescricao);
    edtPastaContenha = caixa(coluna, "edtPastaContenha");
    rotulo(QStringLiteral("Número de pasta que contenha"), edtPastaContenha);
    v->addWidget(edtPastaContenha);
    edtPastaComeca = caixa(coluna, "edtPastaComeca");
    rotulo(QStringLiteral("Número de pasta que comece com"), edtPastaComeca);
    v->addWidget(edtPastaComeca);
    edtCliente = caixa(coluna, "edtCliente");
    btnCliente = botao(coluna, "btnCliente", QStringLiteral("..."), QStringLiteral("Procura cliente"));
    rotulo(QStringLiteral("Cliente que contenha"), edtCliente);
    comBotao(edtCliente, btnCliente);
    edtCodCliente = caixa(coluna, "edtCodCliente");
    btnCodCliente = botao(coluna, "btnCodCliente", QStringLiteral("..."), QStringLiteral("Procura cliente"));
    rotulo(QStringLiteral("Codigo do Cliente igual a"), edtCodCliente);
    comBotao(edtCodCliente, btnCodCliente);
    edtContaCliente = caixa(coluna, "edtContaCliente");
    btnContaCliente = botao(coluna, "btnContaCliente", QStringLiteral("..."), QStringLiteral("Procura conta"));
    rotulo(QStringLiteral("Conta cliente que contenha"), edtContaCliente);
    comBotao(edtContaCliente, btnContaCliente);
    cbxStatusPasta = new QComboBox(coluna);
    cbxStatusPasta->setObjectName(QStringLiteral("cbxStatusPasta"));
    marca(cbxStatusPasta, kTagCriterio);
    QStringList status = statusPasta();
    if (TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::StatusIncineradaVirtual))
        status << QStringLiteral("Incinerada") << QStringLiteral("Virtual");
    status.insert(7, QStringLiteral("Todos"));
    cbxStatusPasta->addItems(status);
    rotulo(QStringLiteral("Status da pasta que seja igual a "), cbxStatusPasta);
    v->addWidget(cbxStatusPasta);
    edtSetor = caixa(coluna, "edtSetor");
    btnSetor = botao(coluna, "btnSetor", QStringLiteral("..."), QStringLiteral("Procura setor de custo"));
    rotulo(QStringLiteral("Setor de custo"), edtSetor);
    comBotao(edtSetor, btnSetor);
    cbxStatusWorkflow = lista(coluna, "cbxStatusWorkflow",
                              QStringLiteral("SELECT PA_Workflowstatus, PA_Workflowstatus FROM Rirod_Pastas "
                                             "WHERE PA_Workflowstatus IS NOT NULL GROUP BY PA_Workflowstatus"));
    auto* limpaWorkflow = botao(coluna, "btnLimpaStatusWorkflow", QStringLiteral("X"), QStringLiteral("Limpar"));
    rotulo(QStringLiteral("Status do Workflow"), cbxStatusWorkflow);
    comBotao(cbxStatusWorkflow, limpaWorkflow);
    chkRelacionamento = caixaMarca(coluna, QStringLiteral("Usar relacionamento de pastas"), "chkRelacionamento", 0);
    v->addWidget(chkRelacionamento);
    chkGridSimplificado = caixaMarca(coluna, QStringLiteral("Grid simplificado"), "chkGridSimplificado", 0);
    auto* ajuda = botao(coluna, "btnAjudaGridSimplificado", QStringLiteral("?"), QStringLiteral("Ajuda"));
    comBotao(chkGridSimplificado, ajuda);
    v->addStretch(1);
    btnProcurar = new QPushButton(QStringLiteral("&Procurar"), coluna);
    btnProcurar->setObjectName(QStringLiteral("btnProcurar"));
    btnLimpar = new QPushButton(QStringLiteral("Limpar"), coluna);
    btnLimpar->setObjectName(QStringLiteral("btnLimpar"));
    v->addWidget(btnProcurar);
    v->addWidget(btnLimpar);
    coluna->setFixedWidth(230);

    ui::conecta(btnProcurar, &QPushButton::clicked, this, [this] { emit procurar(); });
    ui::conecta(btnLimpar, &QPushButton::clicked, this, [this] { Limpar(); });
    ui::conecta(limpaWorkflow, &QToolButton::clicked, this, [this] { cbxStatusWorkflow->limpa(); });
    ui::conecta(ajuda, &QToolButton::clicked, this, [] {
        ui::information(ui_common::avisoGridSimplificado());
    });
    auto clientes = [this](QLineEdit* e) {
        if (const auto r = escolhe(QStringLiteral("Iniciacli"), e->text())) e->setText(*r);
    };
    ui::conecta(btnCliente, &QToolButton::clicked, this, [this, clientes] { clientes(edtCliente); });
    ui::conecta(btnCodCliente, &QToolButton::clicked, this, [this, clientes] { clientes(edtCodCliente); });
    ui::conecta(btnContaCliente, &QToolButton::clicked, this, [this] { procuraConta(); });
    ui::conecta(btnSetor, &QToolButton::clicked, this, [this] {
        if (const auto r = escolhe(QStringLiteral("IniciaSet"), edtSetor->text())) edtSetor->setText(*r);
    });
}

void PaginaPesquisaPastas::procuraConta()
{
    if (!core::datamGer().LeParametroLogico(QStringLiteral("PesquisaContaIdentSemCliente"))) {
        const QString cliente = edtCliente->text().isEmpty() ? edtCodCliente->text() : edtCliente->text();
        if (const auto r = escolhe(QStringLiteral("IniciaCon"), edtContaCliente->text(), std::nullopt, cliente))
            edtContaCliente->setText(*r);
        return;
    }
    // Accounts of any client: of the client code typed ("="), of the
    // clients whose name holds the typed text ("LIKE"), or all; the client
    // of the chosen account goes back into the box that asked (into the
    // code box when none did). A locked client box keeps its client.
    QLineEdit* caixaCliente = edtCodCliente;
    QString comparacao;
    if (!edtCodCliente->text().trimmed().isEmpty()) {
        comparacao = QStringLiteral("=");
    } else if (!edtCliente->text().trimmed().isEmpty()) {
        caixaCliente = edtCliente;
        comparacao = QStringLiteral("LIKE");
    }
    ui_common::PedidoSeletor pedido;
    pedido.operacao = QStringLiteral("IniciaConSemCli");
    pedido.atual = edtContaCliente->text();
    pedido.multiplo = true;
    pedido.argumento = comparacao.isEmpty() ? QString() : caixaCliente->text();
    pedido.comparacao = comparacao;
    const std::optional<QString> r = ui_common::escolheCodigos(pedido);
    if (!r) return;
    QString resposta = *r;
    resposta.remove(QLatin1Char('\''));
    // The answer is the client, ";" and the account(s); without ";" it is
    // the account text given back (cancelled).
    const qsizetype sep = resposta.indexOf(QLatin1Char(';'));
    if (sep < 0) return;
    const QString cliente = resposta.left(sep).trimmed();
    edtContaCliente->setText(resposta.mid(sep + 1).trimmed());
    if (!cliente.isEmpty() && caixaCliente->isEnabled()) caixaCliente->setText(cliente);
}

void PaginaPesquisaPastas::montaAbas()
{
    pgcPesquisa->addTab(rolavel(abaDadosGerais()), QStringLiteral("Dados Gerais"));
    pgcPesquisa->addTab(abaProcessos(), QStringLiteral("Processos"));
    pgcPesquisa->addTab(abaDistribuicoes(), QStringLiteral("Distribuições"));
    pgcPesquisa->addTab(abaMovimentacoes(), QStringLiteral("Movimentações"));
    pgcPesquisa->addTab(abaCamposLivres(), QStringLiteral("Campos livres"));
    pgcPesquisa->addTab(rolavel(abaFormato()), QStringLiteral("Formato"));
    pgcPesquisa->addTab(abaValores(), QStringLiteral("Valores"));
    pgcPesquisa->addTab(abaObjetos(), QStringLiteral("Objetos"));
    pgcPesquisa->addTab(abaAnotacao(), QStringLiteral("Anotação Relatório"));
    pgcPesquisa->addTab(abaEmprestimos(), QStringLiteral("Empréstimos"));
    pgcPesquisa->addTab(rolavel(abaPareceres()), QStringLiteral("Pareceres"));
    pgcPesquisa->addTab(abaVigilo(), QStringLiteral("Vigilo"));
    pgcPesquisa->addTab(abaTrabalhista(), QStringLiteral("Trabalhista"));
    pgcPesquisa->addTab(abaLavsync(), QStringLiteral("Lavsync"));
    // Free fields come from the settings (hidden until laid out).
    pgcPesquisa->setTabVisible(4, false);
    ui::conecta(pgcPesquisa, &QTabWidget::currentChanged, this, [this](int i) {
        if (pgcPesquisa->widget(i) && pgcPesquisa->widget(i)->objectName() == QLatin1String("tsObjetos")) mostraCausas();
    });
}

QWidget* PaginaPesquisaPastas::abaDadosGerais()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsDadosGerais"));
    Formulario f(p);
    auto limpa = [p, this](const char* nome, ListaPesquisa* l) {
        QToolButton* b = botao(p, nome, QStringLiteral("X"), QStringLiteral("Limpar"));
        ui::conecta(b, &QToolButton::clicked, this, [l] { l->limpa(); });
        return b;
    };
    cbxStatusCliente = lista(p, "cbxStatusCliente", QStringLiteral("SELECT Codigo, Codigo FROM Rirod_TipoDema ORDER BY Codigo"),
                             "tipo_demanda");
    f.linha(QStringLiteral("Status do cliente"), cbxStatusCliente, {limpa("btnLimpaStatusCliente", cbxStatusCliente)});
    edtPastaExata = caixa(p, "edtPastaExata");
    f.linha(QStringLiteral("Número da pasta (exato)"), edtPastaExata);
    cbxAdvCooperador = lista(p, "cbxAdvCooperador", kAdvogados, "advogado");
    f.linha(QStringLiteral("Advogado Cooperador"), cbxAdvCooperador, {limpa("btnLimpaAdvCooperador", cbxAdvCooperador)});
    edtContrato = caixa(p, "edtContrato");
    auto* btnContrato = botao(p, "btnContrato", QStringLiteral("..."), QStringLiteral("Procura contrato"));
    f.linha(QStringLiteral("Número do Contrato"), edtContrato, {btnContrato});
    ui::conecta(btnContrato, &QToolButton::clicked, this, [this] {
        const QString op = core::datamGer().LeParametroLogico(QStringLiteral("IniciaContrato"))
                               ? QStringLiteral("IniciaContratoAtivo")
                               : QStringLiteral("IniciaContrato");
        if (const auto r = escolhe(op, edtContrato->text(), std::nullopt, edtCodCliente->text())) edtContrato->setText(*r);
    });
    cbxModoRefCliente = new QComboBox(p);
    cbxModoRefCliente->setObjectName(QStringLiteral("cbxModoRefCliente"));
    cbxModoRefCliente->addItems({QStringLiteral("Inicia com"), QStringLiteral("Igual"), QStringLiteral("Contém")});
    edtRefCliente = caixa(p, "edtRefCliente");
    f.linha(QStringLiteral("Identificador do cliente (número próprio)"), cbxModoRefCliente, {edtRefCliente});
    edtVolume = caixa(p, "edtVolume");
    f.linha(QStringLiteral("Quantidade de volume(s) da pasta"), edtVolume);
    edtLocal = caixa(p, "edtLocal");
    f.linha(QStringLiteral("Local no arquivo"), edtLocal);
    cbxGrupoEconomico = lista(p, "cbxGrupoEconomico", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_GrupoCliente ORDER BY Descricao"));
    f.linha(QStringLiteral("Grupo Econômico"), cbxGrupoEconomico, {limpa("btnLimpaGrupoEconomico", cbxGrupoEconomico)});
    cbxGrupoFinanceiro = lista(p, "cbxGrupoFinanceiro", QStringLiteral("SELECT * FROM rirod_grupofinanceiro"));
    f.linha(QStringLiteral("Grupo Financeiro"), cbxGrupoFinanceiro, {limpa("btnLimpaGrupoFinanceiro", cbxGrupoFinanceiro)});
    cbxEmpreendimento = lista(p, "cbxEmpreendimento", QStringLiteral("SELECT * FROM rirod_empreendimento"));
    f.linha(QStringLiteral("Empreendimento"), cbxEmpreendimento, {limpa("btnLimpaEmpreendimento", cbxEmpreendimento)});
    auto datas = [&](const QString& legenda, const char* a, const char* b, const char* nomeLimpa, QLineEdit*& ini,
                     QLineEdit*& fim) {
        ini = caixaData(p, a);
        fim = caixaData(p, b);
        QToolButton* l = botao(p, nomeLimpa, QStringLiteral("X"), QStringLiteral("Limpar"));
        QLineEdit* i2 = ini;
        QLineEdit* f2 = fim;
        ui::conecta(l, &QToolButton::clicked, this, [i2, f2] {
            i2->clear();
            f2->clear();
        });
        f.linha(legenda, intervalo(p, ini, fim, l));
    };
    datas(QStringLiteral("Data de Entrada"), "edtEntradaIni", "edtEntradaFim", "btnLimpaEntrada", edtEntradaIni, edtEntradaFim);
    datas(QStringLiteral("Data de Fechamento"), "edtFechamentoIni", "edtFechamentoFim", "btnLimpaFechamento",
          edtFechamentoIni, edtFechamentoFim);
    datas(QStringLiteral("Data Ref."), "edtRefIni", "edtRefFim", "btnLimpaRef", edtRefIni, edtRefFim);
    cbxEsfera = lista(p, "cbxEsfera", QStringLiteral("SELECT Descricao, Descricao FROM Rirod_Esfera WHERE COALESCE(Inativo, 0) = 0 ORDER BY Descricao"),
                      "esfera");
    f.linha(QStringLiteral("Esfera"), cbxEsfera, {limpa("btnLimpaEsfera", cbxEsfera)});
    cbxFase = lista(p, "cbxFase", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_FaseP WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"));
    auto* limpaFase = botao(p, "btnLimpaFase", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* procuraFase = botao(p, "btnProcuraFase", QStringLiteral("..."), QStringLiteral("Procura fase"));
    auto* historicoFase = botao(p, "btnHistoricoFase", QStringLiteral("H"), QStringLiteral("Pesquisa pelo histórico da fase"));
    f.linha(QStringLiteral("Fase"), cbxFase, {limpaFase, procuraFase, historicoFase});
    ui::conecta(limpaFase, &QToolButton::clicked, this, [this] {
        cbxFase->limpa();
        reabilita(cbxFase);
        m_fases.clear();
    });
    ui::conecta(procuraFase, &QToolButton::clicked, this, [this] { multiFases(); });
    ui::conecta(historicoFase, &QToolButton::clicked, this, [this] {
        m_filtroHistoricoFase = {};
        if (QWidget* w = ui_common::createScreen(QStringLiteral("TfrmHistFase_Filtro"), this)) ui_common::showModal(w);
    });
    cbxAdvogado = lista(p, "cbxAdvogado", kAdvogados, "advogado");
    auto* limpaAdv = botao(p, "btnLimpaAdvogado", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* procuraAdv = botao(p, "btnProcuraAdvogado", QStringLiteral("..."), QStringLiteral("Procura advogado"));
    f.linha(QStringLiteral("Advogado"), cbxAdvogado, {limpaAdv, procuraAdv});
    ui::conecta(limpaAdv, &QToolButton::clicked, this, [this] {
        cbxAdvogado->limpa();
        reabilita(cbxAdvogado);
        m_advogados.clear();
    });
    ui::conecta(procuraAdv, &QToolButton::clicked, this, [this] { multiAdvogados(); });
    cbxUnidade = lista(p, "cbxUnidade", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Unidade ORDER BY Descricao"), "unidade");
    chkSemUnidade = caixaMarca(p, QStringLiteral("Considerar pastas sem unidade"), "chkSemUnidade", 0);
    chkSemUnidade->setChecked(true);
    f.linha(QStringLiteral("Unidade"), cbxUnidade, {limpa("btnLimpaUnidade", cbxUnidade), chkSemUnidade});
    cbxRito = lista(p, "cbxRito", QStringLiteral("SELECT Codigo, Codigo FROM Rirod_Rito ORDER BY Codigo"), "rito");
    auto* limpaRito = botao(p, "btnLimpaRito", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* procuraRito = botao(p, "btnProcuraRito", QStringLiteral("..."), QStringLiteral("Procura rito"));
    auto* listaRitos = botao(p, "btnListaRitos", QStringLiteral("..."), QStringLiteral("Selecionar vários ritos"));
    f.linha(QStringLiteral("Rito"), cbxRito, {limpaRito, procuraRito, listaRitos});
    listaRitos->hide(); // behind the picker button
    ui::conecta(listaRitos, &QToolButton::clicked, this, [this] {
        listaAntiga(QStringLiteral("Rirod_Rito"), QStringLiteral("codigo"), QStringLiteral("codigo"), m_ritos, cbxRito);
    });
    ui::conecta(limpaRito, &QToolButton::clicked, this, [this] {
        cbxRito->limpa();
        reabilita(cbxRito);
        m_ritos.clear();
    });
    ui::conecta(procuraRito, &QToolButton::clicked, this, [this] { multiRitos(); });
    ui::conecta(cbxRito, &QComboBox::activated, this, [this](int) {
        if (!m_ritos.isEmpty()) m_ritos[0] = cbxRito->codigo();
    });
    chkExibeUltimas = caixaMarca(p, QStringLiteral("Exibir as últimas pastas inseridas"), "chkExibeUltimas", 0);
    f.sozinho(chkExibeUltimas);
    edtUltimas = caixa(p, "edtUltimas");
    edtUltimas->setReadOnly(true);
    auto* limpaUltimas = botao(p, "btnLimpaUltimas", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaUltimas, &QToolButton::clicked, this, [this] { edtUltimas->clear(); });
    f.linha(QStringLiteral("Relação das últimas pastas inseridas"), edtUltimas, {limpaUltimas});
    cbxAdvAssinante = lista(p, "cbxAdvAssinante", kAdvogados, "advogado");
    f.linha(QStringLiteral("Advogado assinantes"), cbxAdvAssinante, {limpa("btnLimpaAdvAssinante", cbxAdvAssinante)});
    cbxAdvSocio = lista(p, "cbxAdvSocio", kAdvogados, "advogado");
    f.linha(QStringLiteral("Advogado sócio"), cbxAdvSocio, {limpa("btnLimpaAdvSocio", cbxAdvSocio)});
    cbxEscritorio = lista(p, "cbxEscritorio", kAdvogados, "advogado");
    f.linha(QStringLiteral("Escritório Resp / Correspondente"), cbxEscritorio, {limpa("btnLimpaEscritorio", cbxEscritorio)});
    edtAdvOutraParte = caixa(p, "edtAdvOutraParte");
    f.linha(QStringLiteral("Advogado da outra parte que contenha"), edtAdvOutraParte);
    cbxClassificacao = lista(p, "cbxClassificacao", QStringLiteral("SELECT CLP_ID, DESCRICAO FROM Rirod_Classificacao_Pasta ORDER BY DESCRICAO"),
                             "classificacao_pasta");
    f.linha(QStringLiteral("Classificação de Processo"), cbxClassificacao, {limpa("btnLimpaClassificacao", cbxClassificacao)});
    memObservacao = memo(p, "memObservacao");
    f.linha(QStringLiteral("Observação que contenha:"), memObservacao);
    memLitisconsorcio = memo(p, "memLitisconsorcio");
    f.linha(QStringLiteral("Litisconsórcio que contenha:"), memLitisconsorcio);
    memAssunto = memo(p, "memAssunto");
    memAssunto->setProperty("tag", QVariant());
    if (TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::PesquisaAssunto))
        f.linha(QStringLiteral("Assunto que contenha todos os termos"), memAssunto);
    else memAssunto->hide();
    cbxSubStatusWorkflow = lista(p, "cbxSubStatusWorkflow", QStringLiteral("SELECT * FROM Rirod_pastas_Workflow_subStatus"));
    f.linha(QStringLiteral("Sub Status do Workflow"), cbxSubStatusWorkflow, {limpa("btnLimpaSubStatus", cbxSubStatusWorkflow)});
    cbxTempoWorkflow = new QComboBox(p);
    cbxTempoWorkflow->setObjectName(QStringLiteral("cbxTempoWorkflow"));
    marca(cbxTempoWorkflow, kTagCriterio);
    cbxTempoWorkflow->addItems({QStringLiteral("Atrasado"), QStringLiteral("Em Tempo")});
    cbxTempoWorkflow->setCurrentIndex(-1);
    auto* limpaTempo = botao(p, "btnLimpaTempoWorkflow", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaTempo, &QToolButton::clicked, this, [this] { cbxTempoWorkflow->setCurrentIndex(-1); });
    f.linha(QStringLiteral("Tempo Workflow"), cbxTempoWorkflow, {limpaTempo});
    cbxPrioridade = lista(p, "cbxPrioridade", QStringLiteral("SELECT * FROM Rirod_PrioridadeProc"), "prioridade");
    f.linha(QStringLiteral("Nível de Prioridade do Processo"), cbxPrioridade, {limpa("btnLimpaPrioridade", cbxPrioridade)});
    cbxHierarquia = lista(p, "cbxHierarquia", QStringLiteral("SELECT * FROM Rirod_Hierarquia"), "hierarquia");
    f.linha(QStringLiteral("Hierarquia"), cbxHierarquia, {limpa("btnLimpaHierarquia", cbxHierarquia)});
    chkSomenteLitis = caixaMarca(p, QStringLiteral("Mostrar somente LitisConsorcios"), "chkSomenteLitis");
    chkEmprestada = caixaMarca(p, QStringLiteral("Emprestada"), "chkEmprestada");
    f.sozinho(chkSomenteLitis);
    f.sozinho(chkEmprestada);
    // The parties whose kind may be an involved party; the list opens as
    // wide as the control.
    cbxParteEnvolvida = lista(p, "cbxParteEnvolvida",
                              QStringLiteral("SELECT OP.Codigo, OP.Descricao FROM Rirod_Outra_Parte OP WHERE OP.TipoOutraParte IN "
                                             "(SELECT T.Tipo FROM Rirod_Tipo_OutraParte T WHERE T.ParteEnvolvida = 1) "
                                             "ORDER BY OP.Descricao"));
    cbxParteEnvolvida->largura = LarguraLista::Controle;
    QToolButton* limpaEnvolvida = limpa("btnLimpaParteEnvolvida", cbxParteEnvolvida);
    QLabel* rotuloEnvolvida = f.linha(QStringLiteral("Parte Envolvida"), cbxParteEnvolvida, {limpaEnvolvida});
    edtParteContraria = caixa(p, "edtParteContraria");
    QLabel* rotuloContraria = f.linha(QStringLiteral("Parte Contrária"), edtParteContraria);
    // Shown only where the firm records involved and contrary parties.
    m_parteEnvolvida = {rotuloEnvolvida, cbxParteEnvolvida, limpaEnvolvida, rotuloContraria, edtParteContraria};
    const bool partes = core::datamGer().LeParametroLogico(QStringLiteral("ParteEnvolvidaContraria"));
    for (QWidget* w : std::as_const(m_parteEnvolvida)) w->setVisible(partes);
    f.fim();
    return p;
}

QWidget* PaginaPesquisaPastas::abaProcessos()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsProcessos"));
    Formulario f(p);
    cbxStatusProcesso = new QComboBox(p);
    cbxStatusProcesso->setObjectName(QStringLiteral("cbxStatusProcesso"));
    marca(cbxStatusProcesso, kTagCriterio);
    cbxStatusProcesso->addItems({QStringLiteral("Não aplicável"), QStringLiteral("Ativo"), QStringLiteral("Suspenso"),
                                 QStringLiteral("Encerrado")});
    cbxStatusProcesso->setCurrentIndex(-1);
    f.linha(QStringLiteral("Status do processo"), cbxStatusProcesso);
    cbxTipoProcesso = lista(p, "cbxTipoProcesso", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_TipoP ORDER BY Descricao"),
                            "tipo_projeto");
    auto* limpaTipo = botao(p, "btnLimpaTipoProcesso", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* multiTipo = botao(p, "btnMultiTipoProcesso", QStringLiteral("..."), QStringLiteral("Procura tipo"));
    auto* listaTipos = botao(p, "btnListaTiposProcesso", QStringLiteral("..."), QStringLiteral("Selecionar vários tipos"));
    f.linha(QStringLiteral("Tipo do projeto / processo"), cbxTipoProcesso, {limpaTipo, multiTipo, listaTipos});
    listaTipos->hide(); // behind the picker button
    ui::conecta(listaTipos, &QToolButton::clicked, this, [this] {
        listaAntiga(QStringLiteral("rirod_tipop"), QStringLiteral("codigo"), QStringLiteral("descricao"), m_tipos,
                    cbxTipoProcesso);
    });
    ui::conecta(limpaTipo, &QToolButton::clicked, this, [this] {
        cbxTipoProcesso->limpa();
        reabilita(cbxTipoProcesso);
        m_tipos.clear();
    });
    ui::conecta(multiTipo, &QToolButton::clicked, this, [this] { multiTipos(false); });
    ui::conecta(cbxTipoProcesso, &QComboBox::activated, this, [this](int) {
        if (!m_tipos.isEmpty()) m_tipos[0] = cbxTipoProcesso->codigo();
    });
    auto* grupo = new QGroupBox(QStringLiteral("Números do Processo"), p);
    auto* g = new QGridLayout(grupo);
    const char* nomes[] = {"edtNumPrc1", "edtNumPrc2", "edtNumPrc3", "edtNumPrc4"};
    for (int i = 0; i < 4; ++i) {
        edtInst[i] = caixa(grupo, nomes[i]);
        g->addWidget(new QLabel(QStringLiteral("%1ª Inst.").arg(i + 1), grupo), i, 0);
        g->addWidget(edtInst[i], i, 1);
    }
    edtProt3 = caixa(grupo, "edtNumProto3");
    edtProt4 = caixa(grupo, "edtNumProto4");
    g->addWidget(new QLabel(QStringLiteral("3º Prot."), grupo), 2, 2);
    g->addWidget(edtProt3, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("4º Prot."), grupo), 3, 2);
    g->addWidget(edtProt4, 3, 3);
    f.sozinho(grupo);
    cbxTribunal = lista(p, "cbxTribunalP", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Tribunais WHERE Codigo NOT LIKE '%.' ORDER BY Descricao"),
                        "tribunal");
    auto* limpaTrib = botao(p, "btnLimpaTribunal", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaTrib, &QToolButton::clicked, this, [this] { cbxTribunal->limpa(); });
    f.linha(QStringLiteral("Tribunal"), cbxTribunal, {limpaTrib});
    cbxComarca = lista(p, "cbxComarcaP", QStringLiteral("SELECT Cidade, Cidade FROM Rirod_Capitais ORDER BY Cidade"));
    auto* limpaCom = botao(p, "btnLimpaComarcaP", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaCom, &QToolButton::clicked, this, [this] { cbxComarca->limpa(); });
    f.linha(QStringLiteral("Comarca"), cbxComarca, {limpaCom});
    edtTipoNaoContenha = caixa(p, "edtTipoNaoContenha");
    f.linha(QStringLiteral("Tipo do projeto / processo que não contenha..."), edtTipoNaoContenha);
    edtOutraParteLitis = caixa(p, "edtOutraParteLitis");
    f.linha(QStringLiteral("Outra parte/ Litis / Não litis que contenha:"), edtOutraParteLitis);
    chkDigital = caixaMarca(p, QStringLiteral("Processo Digital"), "chkProcessoDigital");
    chkEstrategico = caixaMarca(p, QStringLiteral("Processo Estratégico"), "chkProcessoEstrategico");
    chkInestimavel = caixaMarca(p, QStringLiteral("Valor Inestimável"), "chkValorInestimavel", 0);
    f.sozinho(chkDigital);
    f.sozinho(chkEstrategico);
    f.sozinho(chkInestimavel);
    f.fim();
    return p;
}

QWidget* PaginaPesquisaPastas::abaDistribuicoes()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsDistribuicoes"));
    Formulario f(p);
    cbxDistTribunal = lista(p, "cbxDistTribunal", kTribunais, "tribunal");
    auto* limpaTrib = botao(p, "btnLimpaDistTribunal", QStringLiteral("X"), QStringLiteral("Limpar UF"));
    auto* multiTrib = botao(p, "btnMultiTribunal", QStringLiteral("..."), QStringLiteral("Procura tribunais"));
    auto* listaTrib = botao(p, "btnListaTribunais", QStringLiteral("..."), QStringLiteral("Selecionar vários tribunais"));
    f.linha(QStringLiteral("Tribunal / Local:"), cbxDistTribunal, {limpaTrib, multiTrib, listaTrib});
    listaTrib->hide(); // behind the picker button
    ui::conecta(listaTrib, &QToolButton::clicked, this, [this] {
        listaAntiga(QStringLiteral("rirod_tribunais"), QStringLiteral("codigo"), QStringLiteral("descricao"), m_tribunais,
                    cbxDistTribunal);
    });
    ui::conecta(limpaTrib, &QToolButton::clicked, this, [this] {
        cbxDistTribunal->limpa();
        reabilita(cbxDistTribunal);
        m_tribunais.clear();
    });
    ui::conecta(multiTrib, &QToolButton::clicked, this, [this] { multiTribunais(); });
    cbxDistVara = lista(p, "cbxDistVara", QStringLiteral("SELECT Codigo, Descricao FROM rirod_varas ORDER BY Descricao"));
    edtDistNumVara = caixa(p, "edtDistNumVara");
    edtDistNumVara->setMaximumWidth(60);
    edtDistNumVara->installEventFilter(
        new FiltroTeclas(edtDistNumVara, [](QChar ch) { return ch.isDigit(); }, QStringLiteral("Caractere inválido!")));
    cbxDistTipoVara = lista(p, "cbxDistTipoVara", QStringLiteral("SELECT Codigo, Descricao FROM rirod_tipovara ORDER BY Descricao"));
    auto* limpaVara = botao(p, "btnLimpaDistVara", QStringLiteral("X"), QStringLiteral("Limpar UF"));
    ui::conecta(limpaVara, &QToolButton::clicked, this, [this] {
        cbxDistVara->limpa();
        cbxDistTipoVara->limpa();
        edtDistNumVara->clear();
    });
    bool separada = false;
    try {
        separada = core::database().scalar(QStringLiteral("SELECT vara_separada FROM Rirod_Default_")).toInt() != 0;
    } catch (const std::exception&) {
    }
    cbxDistVara->setVisible(!separada);
    edtDistNumVara->setVisible(separada);
    cbxDistTipoVara->setVisible(separada);
    f.linha(QStringLiteral("Vara:"), cbxDistVara, {edtDistNumVara, cbxDistTipoVara, limpaVara});
    cbxDistUF = new QComboBox(p);
    cbxDistUF->setObjectName(QStringLiteral("cbxDistUF"));
    marca(cbxDistUF, kTagCriterio);
    cbxDistUF->addItems({"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PR",
                         "PB", "PA", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SE", "SP", "TO"});
    cbxDistUF->setCurrentIndex(-1);
    auto* btnLimpaUF = botao(p, "btnLimpaDistUF", QStringLiteral("X"), QStringLiteral("Limpar UF"));
    auto* btnMultiUF = botao(p, "btnMultiUF", QStringLiteral("..."), QStringLiteral("Procura UF"));
    f.linha(QStringLiteral("UF:"), cbxDistUF, {btnLimpaUF, btnMultiUF});
    ui::conecta(cbxDistUF, &QComboBox::activated, this, [this](int) { ufEscolhida(); });
    ui::conecta(btnLimpaUF, &QToolButton::clicked, this, [this] { limpaUF(); });
    ui::conecta(btnMultiUF, &QToolButton::clicked, this, [this] { multiUF(); });
    cbxDistComarca = lista(p, "cbxDistComarca", QStringLiteral("SELECT Cidade, Cidade FROM Rirod_Capitais ORDER BY Cidade"));
    auto* limpaCom = botao(p, "btnLimpaDistComarca", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* multiCom = botao(p, "btnMultiComarca", QStringLiteral("..."), QStringLiteral("Procura comarcas"));
    f.linha(QStringLiteral("Comarca:"), cbxDistComarca, {limpaCom, multiCom});
    ui::conecta(limpaCom, &QToolButton::clicked, this, [this] {
        cbxDistComarca->limpa();
        reabilita(cbxDistComarca);
        m_comarcas.clear();
    });
    ui::conecta(multiCom, &QToolButton::clicked, this, [this] { multiComarcas(); });
    edtDistNumero = caixa(p, "edtDistNumero");
    f.linha(QStringLiteral("Número do processo:"), edtDistNumero);
    edtDistProtocolo = caixa(p, "edtDistProtocolo");
    f.linha(QStringLiteral("Número do protocolo:"), edtDistProtocolo);
    edtDistEntrada = caixaData(p, "edtDistEntrada");
    f.linha(QStringLiteral("Data de entrada:"), edtDistEntrada);
    edtDistSaida = caixaData(p, "edtDistSaida");
    f.linha(QStringLiteral("Data de saída:"), edtDistSaida);
    chkDistAtual = caixaMarca(p, QStringLiteral("Filtros referentes à distribuição atual"), "chkDistAtual");
    f.sozinho(chkDistAtual);
    f.fim();
    return p;
}

QWidget* PaginaPesquisaPastas::abaMovimentacoes()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsMovimentacoes"));
    auto* h = new QHBoxLayout(p);
    auto* esquerda = new QVBoxLayout;
    auto* mes = new QHBoxLayout;
    auto* anterior = botao(p, "btnMesAnterior", QStringLiteral("<"), QStringLiteral("Mês anterior"));
    auto* proximo = botao(p, "btnMesProximo", QStringLiteral(">"), QStringLiteral("Próximo mês"));
    lblMes = new QLabel(p);
    lblMes->setObjectName(QStringLiteral("lblMes"));
    lblMes->setAlignment(Qt::AlignCenter);
    mes->addWidget(anterior);
    mes->addWidget(lblMes, 1);
    mes->addWidget(proximo);
    esquerda->addLayout(mes);
    calMov = new QCalendarWidget(p);
    calMov->setObjectName(QStringLiteral("calMov"));
    calMov->setNavigationBarVisible(false);
    calMov->setGridVisible(true);
    esquerda->addWidget(calMov);
    esquerda->addWidget(grupoRadio(p, QStringLiteral("Buscar do calendário"), "rgBuscarCalendario",
                                   {QStringLiteral("Dia"), QStringLiteral("7 dias"), QStringLiteral("Semana"),
                                    QStringLiteral("15 dias"), QStringLiteral("30 Dias"), QStringLiteral("Mês"),
                                    QStringLiteral("Ano"), QStringLiteral("Manual")},
                                   3, &rgCalendario, 0));
    esquerda->addStretch(1);
    h->addLayout(esquerda);

    auto* direita = new QWidget(p);
    Formulario f(direita);
    chkUsarDatas = caixaMarca(direita, QStringLiteral("Usar datas"), "chkUsarDatas");
    f.sozinho(chkUsarDatas);
    grpData = new QGroupBox(QStringLiteral("Data"), direita);
    grpData->setObjectName(QStringLiteral("grpData"));
    auto* gd = new QGridLayout(grpData);
    edtMovDataIni = caixaData(grpData, "edtMovDataIni");
    edtMovDataFim = caixaData(grpData, "edtMovDataFim");
    gd->addWidget(new QLabel(QStringLiteral("Inicial"), grpData), 0, 0);
    gd->addWidget(edtMovDataIni, 0, 1);
    gd->addWidget(new QLabel(QStringLiteral("Final"), grpData), 1, 0);
    gd->addWidget(edtMovDataFim, 1, 1);
    f.sozinho(grpData);
    chkUsarDataInsercao = caixaMarca(direita, QStringLiteral("Usar data Inserção"), "chkUsarDataInsercao");
    f.sozinho(chkUsarDataInsercao);
    auto* grpIns = new QGroupBox(QStringLiteral("Data ins. movimento"), direita);
    auto* gi = new QGridLayout(grpIns);
    edtMovInsIni = caixaData(grpIns, "edtMovInsIni");
    edtMovInsFim = caixaData(grpIns, "edtMovInsFim");
    gi->addWidget(new QLabel(QStringLiteral("Inicial"), grpIns), 0, 0);
    gi->addWidget(edtMovInsIni, 0, 1);
    gi->addWidget(new QLabel(QStringLiteral("Final"), grpIns), 1, 0);
    gi->addWidget(edtMovInsFim, 1, 1);
    f.sozinho(grpIns);
    edtMovNumero = caixa(direita, "edtMovNumero");
    f.linha(QStringLiteral("Número"), edtMovNumero);
    cbxMovAdvogado = lista(direita, "cbxMovAdvogado", kAdvogados, "advogado");
    auto* limpaAdv = botao(direita, "btnLimpaMovAdvogado", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaAdv, &QToolButton::clicked, this, [this] { cbxMovAdvogado->limpa(); });
    f.linha(QStringLiteral("Advogado"), cbxMovAdvogado, {limpaAdv});
    cbxMovCodigo = lista(direita, "cbxMovCodigo", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_CodMov ORDER BY Descricao"),
                         "cod_mov");
    auto* limpaCod = botao(direita, "btnLimpaMovCodigo", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* multiCod = botao(direita, "btnMultiCodMov", QStringLiteral("..."), QStringLiteral("Procura movimentações"));
    f.linha(QStringLiteral("Tipo de movimentação "), cbxMovCodigo, {limpaCod, multiCod});
    ui::conecta(limpaCod, &QToolButton::clicked, this, [this] {
        cbxMovCodigo->limpa();
        reabilita(cbxMovCodigo);
        m_codMov.clear();
    });
    ui::conecta(multiCod, &QToolButton::clicked, this, [this] { multiCodMov(); });
    cbxMovDecisao = lista(direita, "cbxMovDecisao", QStringLiteral("SELECT * FROM Rirod_Mov_Decisao"));
    auto* limpaDec = botao(direita, "btnLimpaMovDecisao", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaDec, &QToolButton::clicked, this, [this] { cbxMovDecisao->limpa(); });
    f.linha(QStringLiteral("Decisão"), cbxMovDecisao, {limpaDec});
    memMovDescricao = memo(direita, "memMovDescricao");
    f.linha(QStringLiteral("Descrição que contenha"), memMovDescricao);
    chkMovVigilo = caixaMarca(direita, QStringLiteral("Movimentações do Vigilo"), "chkMovVigilo");
    f.sozinho(chkMovVigilo);
    f.fim();
    h->addWidget(direita, 1);

    ajusteCalendario();
    ui::conecta(anterior, &QToolButton::clicked, this, [this] {
        calMov->setCurrentPage(calMov->yearShown() - (calMov->monthShown() == 1 ? 1 : 0),
                               calMov->monthShown() == 1 ? 12 : calMov->monthShown() - 1);
        ajusteCalendario();
    });
    ui::conecta(proximo, &QToolButton::clicked, this, [this] {
        calMov->setCurrentPage(calMov->yearShown() + (calMov->monthShown() == 12 ? 1 : 0),
                               calMov->monthShown() == 12 ? 1 : calMov->monthShown() + 1);
        ajusteCalendario();
    });
    ui::conecta(calMov, &QCalendarWidget::currentPageChanged, this, [this](int, int) { ajusteCalendario(); });
    ui::conecta(calMov, &QCalendarWidget::clicked, this, [this](QDate d) { calendarioClicado(d); });
    return p;
}

void PaginaPesquisaPastas::ajusteCalendario()
{
    lblMes->setText(kMeses.at(calMov->monthShown() - 1) + QStringLiteral(" de ") + QString::number(calMov->yearShown()));
}

void PaginaPesquisaPastas::calendarioClicado(const QDate& d)
{
    // Only while the detailed page shows "Movimentações".
    if (!detalhadaVisivel() || pgcPesquisa->currentIndex() != 3) return;
    const auto escolha = static_cast<BuscaCalendario>(std::max(0, rgCalendario->checkedId()));
    const QPair<QDate, QDate> p = periodoCalendario(d, escolha);
    grpData->setEnabled(escolha == BuscaCalendario::Manual);
    edtMovDataIni->setText(p.first.toString(QStringLiteral("dd/MM/yyyy")));
    edtMovDataFim->setText(p.second.toString(QStringLiteral("dd/MM/yyyy")));
    chkUsarDatas->setChecked(true);
}

QWidget* PaginaPesquisaPastas::abaCamposLivres()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsCamposLivres"));
    auto* g = new QGridLayout(p);
    for (int n = 1; n <= 3; ++n) {
        auto* rotulo = new QLabel(p);
        rotulo->setObjectName(QStringLiteral("lblPesqCampoLivre%1").arg(n));
        auto* edit = new QLineEdit(p);
        edit->setObjectName(QStringLiteral("edtPesqCampoLivre%1").arg(n));
        marca(edit, kTagCriterio);
        rotulo->setBuddy(edit);
        rotulo->hide();
        edit->hide();
        g->addWidget(rotulo, n - 1, 0);
        g->addWidget(edit, n - 1, 1);
        m_camposLivres[n - 1] = {rotulo, edit};
    }
    g->setRowStretch(3, 1);
    return p;
}

QWidget* PaginaPesquisaPastas::abaFormato()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsFormato"));
    auto* g = new QGridLayout(p);
    cbxFormato = lista(p, "cbxPesqFormato", QStringLiteral("SELECT codigo_formato, descricao_formato FROM Rirod_labels ORDER BY descricao_formato"));
    auto* limpa = botao(p, "btnLimpaPesqFormato", QStringLiteral("X"), QStringLiteral("Limpar"));
    g->addWidget(new QLabel(QStringLiteral("Formato:"), p), 0, 0);
    g->addWidget(cbxFormato, 0, 1, 1, 2);
    g->addWidget(limpa, 0, 3);
    for (int n = 1; n <= 15; ++n) {
        auto* rotulo = new QLabel(p);
        rotulo->setObjectName(QStringLiteral("lblPesqFormato%1").arg(n));
        auto* edit = new QLineEdit(p);
        edit->setObjectName(QStringLiteral("edtPesqFormato%1").arg(n));
        marca(edit, kTagCriterio);
        rotulo->hide();
        edit->hide();
        const int linha = 1 + (n - 1) % 8;
        const int coluna = (n - 1) / 8 * 2;
        g->addWidget(rotulo, linha, coluna);
        g->addWidget(edit, linha, coluna + 1);
        m_camposFormato[n - 1] = {rotulo, edit};
    }
    g->setRowStretch(9, 1);
    ui::conecta(cbxFormato, &QComboBox::activated, this,
                [this](int) { AjustaCamposPesqFormato(core::database(), cbxFormato->chave(), m_camposFormato); });
    ui::conecta(limpa, &QToolButton::clicked, this, [this] {
        cbxFormato->limpa();
        AjustaCamposPesqFormato(core::database(), QVariant(), m_camposFormato);
    });
    return p;
}

QWidget* PaginaPesquisaPastas::abaValores()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsValores"));
    auto* v = new QVBoxLayout(p);
    auto* grupo = new QGroupBox(QStringLiteral("Valor da causa"), p);
    auto* g = new QGridLayout(grupo);
    edtValor1 = caixa(grupo, "edtValor1");
    edtValor2 = caixa(grupo, "edtValor2");
    lblValor2 = new QLabel(QStringLiteral("Valor:"), grupo);
    for (QLineEdit* e : {edtValor1, edtValor2})
        e->installEventFilter(new FiltroTeclas(e, [](QChar ch) { return ch.isDigit() || ch == QLatin1Char(','); }));
    g->addWidget(new QLabel(QStringLiteral("Valor:"), grupo), 0, 0);
    g->addWidget(edtValor1, 0, 1);
    g->addWidget(lblValor2, 1, 0);
    g->addWidget(edtValor2, 1, 1);
    g->addWidget(grupoRadio(grupo, QStringLiteral("Filtros"), "rgFiltroValor",
                            {QStringLiteral("Maior que"), QStringLiteral("Menor que"), QStringLiteral("Maior ou igual a"),
                             QStringLiteral("Menor ou igual a"), QStringLiteral("Entre")},
                            2, &rgFiltroValor, kTagCriterio),
                 0, 2, 3, 1);
    v->addWidget(grupo);
    v->addStretch(1);
    mostraValor2();
    connect(rgFiltroValor, &QButtonGroup::idToggled, this, [this](int, bool) { mostraValor2(); });
    return p;
}

void PaginaPesquisaPastas::mostraValor2()
{
    const bool entre = rgFiltroValor->checkedId() == int(FiltroValor::Entre);
    lblValor2->setVisible(entre);
    edtValor2->setVisible(entre);
    if (!entre) edtValor2->clear();
}

QWidget* PaginaPesquisaPastas::abaObjetos()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsObjetos"));
    Formulario f(p);
    auto limpa = [p, this](const char* nome, ListaPesquisa* l) {
        QToolButton* b = botao(p, nome, QStringLiteral("X"), QStringLiteral("Limpar"));
        ui::conecta(b, &QToolButton::clicked, this, [l] { l->limpa(); });
        return b;
    };
    cbxObjeto = lista(p, "cbxObjeto", QStringLiteral("SELECT Codigo, Descricao || ' - ' || Codigo FROM Rirod_Objeto ORDER BY Descricao"),
                      "objeto");
    f.linha(QStringLiteral("Objeto"), cbxObjeto, {limpa("btnLimpaObjeto", cbxObjeto)});
    cbxTipoObjeto = lista(p, "cbxTipoObjeto", QStringLiteral("SELECT * FROM Rirod_TipoObjeto"));
    f.linha(QStringLiteral("Tipo de Objeto"), cbxTipoObjeto, {limpa("btnLimpaTipoObjeto", cbxTipoObjeto)});
    cbxObjTribunal = lista(p, "cbxObjTribunal", kTribunais, "tribunal");
    f.linha(QStringLiteral("Tribunal / local"), cbxObjTribunal, {limpa("btnLimpaObjTribunal", cbxObjTribunal)});
    cbxObjDecisao = lista(p, "cbxObjDecisao", QStringLiteral("SELECT * FROM Rirod_Mov_Decisao"));
    f.linha(QStringLiteral("Decisão"), cbxObjDecisao, {limpa("btnLimpaObjDecisao", cbxObjDecisao)});
    cbxObjPerda = lista(p, "cbxObjPerda", QStringLiteral("SELECT Codigo, Codigo FROM Rirod_P_Sucesso"), "possibilidade_perda");
    f.linha(QStringLiteral("Possibilidade de perda"), cbxObjPerda, {limpa("btnLimpaObjPerda", cbxObjPerda)});
    // Named as the component rules know them; hidden until mostraCausas.
    cbxCausaPedir = lista(p, "DBL_CausaPedir_Pesquisa", QString(), "causa_pedir");
    auto* lcp = limpa("btnLimpaCausaPedir", cbxCausaPedir);
    auto* rcp = f.linha(QStringLiteral("Causa de Pedir"), cbxCausaPedir, {lcp});
    cbxCausaReal = lista(p, "DBL_CausaReal_Pesquisa", QString(), "causa_real");
    auto* lcr = limpa("btnLimpaCausaReal", cbxCausaReal);
    auto* rcr = f.linha(QStringLiteral("Causa Real"), cbxCausaReal, {lcr});
    m_causaPedir = {rcp, cbxCausaPedir, lcp};
    m_causaReal = {rcr, cbxCausaReal, lcr};
    for (QWidget* w : m_causaPedir + m_causaReal) w->hide();
    edtObjetoDescritivo = caixa(p, "edtObjetoDescritivo");
    f.linha(QStringLiteral("Objeto (Descritivo) que contenha"), edtObjetoDescritivo);
    memObjDescricao = memo(p, "memObjDescricao");
    f.linha(QStringLiteral("Descrição que contenha:"), memObjDescricao);
    edtCda = caixa(p, "edtCda");
    f.linha(QStringLiteral("CDA"), edtCda);
    f.fim();
    return p;
}

QWidget* PaginaPesquisaPastas::abaAnotacao()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsAnotacao"));
    Formulario f(p);
    memAnotacao = memo(p, "memAnotacao");
    memAnotacao->setMaximumHeight(QWIDGETSIZE_MAX);
    f.linha(QStringLiteral("Anotação que contenha:"), memAnotacao);
    return p;
}

QWidget* PaginaPesquisaPastas::abaEmprestimos()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsEmprestimos"));
    Formulario f(p);
    cbxPessoa = lista(p, "cbxPessoa", QStringLiteral("SELECT Nome, Nome FROM Rirod_Advogado ORDER BY Nome"));
    auto* limpa = botao(p, "btnLimpaPessoa", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpa, &QToolButton::clicked, this, [this] { cbxPessoa->limpa(); });
    f.linha(QStringLiteral("Pessoa:"), cbxPessoa, {limpa});
    edtRetirada = caixaData(p, "edtRetirada");
    f.linha(QStringLiteral("Data de Retirada:"), edtRetirada);
    edtDevolucao = caixaData(p, "edtDevolucao");
    f.linha(QStringLiteral("Data de Devolução:"), edtDevolucao);
    chkSomenteEmprestadas = caixaMarca(p, QStringLiteral("Somente pastas emprestadas"), "chkSomenteEmprestadas");
    f.sozinho(chkSomenteEmprestadas);
    f.fim();
    return p;
}

QWidget* PaginaPesquisaPastas::abaPareceres()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsPareceres"));
    Formulario f(p);
    cbxLegislacao = lista(p, "cbxLegislacao", QStringLiteral("SELECT Codigo, Descricao FROM Rirod_Legislacao ORDER BY Descricao"));
    auto* limpaLeg = botao(p, "btnLimpaLegislacao", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* multiLeg = botao(p, "btnLegislacoes", QStringLiteral("..."), QStringLiteral("Selecionar várias Legislações"));
    f.linha(QStringLiteral("Legislação"), cbxLegislacao, {limpaLeg, multiLeg});
    ui::conecta(limpaLeg, &QToolButton::clicked, this, [this] {
        cbxLegislacao->limpa();
        reabilita(cbxLegislacao);
        m_legislacoes.clear();
    });
    ui::conecta(multiLeg, &QToolButton::clicked, this, [this] {
        multiSelecao(QStringLiteral("rirod_Legislacao"), QStringLiteral("Codigo"), QStringLiteral("Descricao"), m_legislacoes,
                     {}, cbxLegislacao);
    });
    edtParecerNumero = caixa(p, "edtParecerNumero");
    f.linha(QStringLiteral("Número"), edtParecerNumero);
    cbxEsferaParecer = lista(p, "cbxEsferaParecer", QStringLiteral("SELECT Descricao, Descricao FROM Rirod_Esfera ORDER BY Descricao"));
    auto* limpaEsf = botao(p, "btnLimpaEsferaParecer", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* multiEsf = botao(p, "btnEsferas", QStringLiteral("..."), QStringLiteral("Selecionar várias Esferas"));
    f.linha(QStringLiteral("Esferas"), cbxEsferaParecer, {limpaEsf, multiEsf});
    ui::conecta(limpaEsf, &QToolButton::clicked, this, [this] {
        cbxEsferaParecer->limpa();
        reabilita(cbxEsferaParecer);
        m_esferas.clear();
    });
    ui::conecta(multiEsf, &QToolButton::clicked, this, [this] {
        multiSelecao(QStringLiteral("Rirod_Esfera"), QStringLiteral("E_Id"), QStringLiteral("Descricao"), m_esferas, {},
                     cbxEsferaParecer);
    });
    cbxTipoPareceres = lista(p, "cbxTipoPareceres",
                             QStringLiteral("SELECT Codigo, Descricao FROM Rirod_TipoP WHERE RestringePasta = 1 ORDER BY Descricao"),
                             "tipo_projeto");
    auto* limpaTipo = botao(p, "btnLimpaTipoPareceres", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* multiTipo = botao(p, "btnMultiTipoPareceres", QStringLiteral("..."), QStringLiteral("Procura tipo"));
    f.linha(QStringLiteral("Tipo do projeto / processo"), cbxTipoPareceres, {limpaTipo, multiTipo});
    ui::conecta(limpaTipo, &QToolButton::clicked, this, [this] {
        cbxTipoPareceres->limpa();
        reabilita(cbxTipoPareceres);
        m_tipos.clear();
    });
    ui::conecta(multiTipo, &QToolButton::clicked, this, [this] { multiTipos(true); });
    auto numeros = [&](const QString& titulo, QList<std::pair<QString, QLineEdit*>> caixas) {
        auto* g = new QGroupBox(titulo, p);
        auto* h = new QHBoxLayout(g);
        for (auto& [legenda, e] : caixas) {
            h->addWidget(new QLabel(legenda, g));
            h->addWidget(e);
        }
        h->addStretch(1);
        f.sozinho(g);
    };
    auto numero = [&](const char* nome) {
        QLineEdit* e = caixa(p, nome, kTagNumeros);
        e->setMaxLength(9);
        e->setToolTip(QStringLiteral("Insira somente números"));
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        e->setMaximumWidth(90);
        return e;
    };
    auto letra = [&](const char* nome, int tamanho) {
        QLineEdit* e = caixa(p, nome, kTagLetras);
        e->setMaxLength(tamanho);
        e->setToolTip(QStringLiteral("Insira somente letras"));
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-zÀ-ÿ]*")), e));
        e->setMaximumWidth(tamanho > 2 ? 160 : 40);
        return e;
    };
    edtArtNumero = numero("edtArtNumero");
    edtArtLetra = letra("edtArtLetra", 1);
    edtArtNumeroLetra = caixa(p, "edtArtNumeroLetra");
    edtArtNumeroLetra->setMaxLength(9);
    edtArtNumeroLetra->setMaximumWidth(90);
    numeros(QStringLiteral("ART (Artigo) "), {{QStringLiteral("Número"), edtArtNumero},
                                              {QStringLiteral("Letra"), edtArtLetra},
                                              {QStringLiteral("Número e letra"), edtArtNumeroLetra}});
    edtParNumero = numero("edtParNumero");
    edtParLetra = letra("edtParLetra", 1);
    numeros(QStringLiteral("PAR (Parágrafo) "), {{QStringLiteral("Número"), edtParNumero}, {QStringLiteral("Letra"), edtParLetra}});
    edtIncNumero = numero("edtIncNumero");
    edtIncLetra = letra("edtIncLetra", 15);
    numeros(QStringLiteral("INC (Inciso) "), {{QStringLiteral("Número"), edtIncNumero}, {QStringLiteral("Letra"), edtIncLetra}});
    edtAlineaLetra = letra("edtAlineaLetra", 2);
    edtAlineaNumero = numero("edtAlineaNumero");
    numeros(QStringLiteral("ALÍNEA"), {{QStringLiteral("Letra"), edtAlineaLetra}, {QStringLiteral("Número"), edtAlineaNumero}});
    cbxPalavraChave = lista(p, "cbxPalavraChave", QStringLiteral("SELECT Descricao, Descricao FROM Rirod_PalavraChave ORDER BY Descricao"));
    cbxPalavraChave->setProperty("tag", QVariant());
    auto* limpaPal = botao(p, "btnLimpaPalavraChave", QStringLiteral("X"), QStringLiteral("Limpar"));
    auto* multiPal = botao(p, "btnPalavrasChave", QStringLiteral("..."), QStringLiteral("Selecionar várias Palavras Chaves"));
    f.linha(QStringLiteral("Palavra Chave"), cbxPalavraChave, {limpaPal, multiPal});
    ui::conecta(limpaPal, &QToolButton::clicked, this, [this] { cbxPalavraChave->limpa(); });
    ui::conecta(multiPal, &QToolButton::clicked, this, [this] {
        multiSelecao(QStringLiteral("rirod_PalavraChave"), QStringLiteral("Descricao"), QStringLiteral("Descricao"),
                     m_palavrasChave, {}, nullptr);
    });
    auto* temas = new QGroupBox(QStringLiteral("Temas"), p);
    auto* gt = new QGridLayout(temas);
    const QString niveis[] = {QStringLiteral("Ramo"), QStringLiteral("Grupo"), QStringLiteral("Objeto"), QStringLiteral("Tese"),
                              QStringLiteral("Tese Específica")};
    for (int i = 0; i < 5; ++i) {
        lstTemas[i] = new QListWidget(temas);
        lstTemas[i]->setObjectName(QStringLiteral("lstTema%1").arg(i + 1));
        lstTemas[i]->setMaximumHeight(lstTemas[i]->fontMetrics().height() + 10);
        marca(lstTemas[i], kTagCriterio);
        auto* limpaNivel = botao(temas, QStringLiteral("btnLimpaTema%1").arg(i + 1).toLatin1().constData(), QStringLiteral("X"),
                                 QStringLiteral("Limpar"));
        auto* multiNivel = botao(temas, QStringLiteral("btnTema%1").arg(i + 1).toLatin1().constData(), QStringLiteral("..."),
                                 niveis[i]);
        gt->addWidget(new QLabel(niveis[i], temas), i, 0);
        gt->addWidget(lstTemas[i], i, 1);
        gt->addWidget(limpaNivel, i, 2);
        gt->addWidget(multiNivel, i, 3);
        ui::conecta(limpaNivel, &QToolButton::clicked, this, [this, i] { limpaTema(i + 1); });
        ui::conecta(multiNivel, &QToolButton::clicked, this, [this, i] { multiTema(i + 1); });
    }
    f.sozinho(temas);
    f.fim();
    return p;
}

QWidget* PaginaPesquisaPastas::abaVigilo()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsVigilo"));
    Formulario f(p);
    edtVigiloIni = caixaData(p, "edtVigiloIni");
    edtVigiloFim = caixaData(p, "edtVigiloFim");
    auto* limpaAt = botao(p, "btnLimpaVigilo", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaAt, &QToolButton::clicked, this, [this] {
        edtVigiloIni->clear();
        edtVigiloFim->clear();
    });
    f.linha(QStringLiteral("Última Atualização"), intervalo(p, edtVigiloIni, edtVigiloFim, limpaAt));
    cbxRegraVigilo = lista(p, "cbxRegraVigilo", QStringLiteral("SELECT Codigo, nome_regra FROM Rirod_PluvoConfigRegra ORDER BY nome_regra"));
    cbxRegraVigilo->setProperty("tag", QVariant());
    auto* limpaRegra = botao(p, "btnLimpaRegraVigilo", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaRegra, &QToolButton::clicked, this, [this] { cbxRegraVigilo->limpa(); });
    chkSemRegraVigilo = caixaMarca(p, QStringLiteral("Sem regra Vigilo"), "chkSemRegraVigilo", 0);
    ui::conecta(chkSemRegraVigilo, &QCheckBox::toggled, this, [this](bool on) {
        if (on) cbxRegraVigilo->limpa();
    });
    f.linha(QStringLiteral("Regra Vigilo"), cbxRegraVigilo, {limpaRegra, chkSemRegraVigilo});
    chkNovasDistribuicoes = caixaMarca(p, QStringLiteral("Pastas criadas por novas distribuições"), "chkNovasDistribuicoes", 0);
    f.sozinho(chkNovasDistribuicoes);
    edtCriacaoIni = caixaData(p, "edtCriacaoIni");
    edtCriacaoFim = caixaData(p, "edtCriacaoFim");
    auto* limpaCr = botao(p, "btnLimpaCriacao", QStringLiteral("X"), QStringLiteral("Limpar"));
    ui::conecta(limpaCr, &QToolButton::clicked, this, [this] {
        edtCriacaoIni->clear();
        edtCriacaoFim->clear();
    });
    f.linha(QStringLiteral("Data criação"), intervalo(p, edtCriacaoIni, edtCriacaoFim, limpaCr));
    f.fim();
    return p;
}

QWidget* PaginaPesquisaPastas::abaTrabalhista()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsTrabalhista"));
    auto* v = new QVBoxLayout(p);
    btnTrabalhista = new QPushButton(QStringLiteral("Pesquisa Módulo Trabalhista"), p);
    btnTrabalhista->setObjectName(QStringLiteral("btnPesquisaTrabalhista"));
    lblFiltrosPreenchidos = new QLabel(QStringLiteral("Filtros preenchidos"), p);
    lblFiltrosPreenchidos->setObjectName(QStringLiteral("lblFiltrosPreenchidos"));
    lblFiltrosPreenchidos->hide();
    v->addWidget(btnTrabalhista, 0, Qt::AlignLeft);
    v->addWidget(lblFiltrosPreenchidos);
    v->addStretch(1);
    ui::conecta(btnTrabalhista, &QPushButton::clicked, this, [this, p, v] { abreFiltroTrabalhista(p, v); });
    return p;
}

QWidget* PaginaPesquisaPastas::abaLavsync()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsLavsync"));
    Formulario f(p);
    chkEmSincronia = caixaMarca(p, QStringLiteral("Pastas em Sincronia"), "chkEmSincronia");
    f.sozinho(chkEmSincronia);
    edtPastaServidor = caixa(p, "edtPastaServidor");
    f.linha(QStringLiteral("Nº Pasta Servidor"), edtPastaServidor);
    edtSyncIni = caixaData(p, "edtSyncIni");
    edtSyncFim = caixaData(p, "edtSyncFim");
    f.linha(QStringLiteral("Última  atualização"), intervalo(p, edtSyncIni, edtSyncFim));
    f.fim();
    return p;
}

// ------------------------------------------------------------------ commands

bool PaginaPesquisaPastas::detalhadaVisivel() const { return !pgcPesquisa->isHidden() && pgcPesquisa->parentWidget() &&
                                                            static_cast<QStackedWidget*>(pgcPesquisa->parentWidget())->currentWidget() == pgcPesquisa; }

void PaginaPesquisaPastas::pesquisaDetalhada()
{
    auto* pilha = static_cast<QStackedWidget*>(pgcPesquisa->parentWidget());
    const bool mostrar = pilha->currentWidget() != pgcPesquisa;
    pilha->setCurrentWidget(mostrar ? static_cast<QWidget*>(pgcPesquisa) : pnlDetalhada);
    if (mostrar && TemDiferenca(core::datamGer().instalacao(), DiferencaPasta::PesquisaDetalhadaProcessosAtivos)) {
        pgcPesquisa->setCurrentIndex(0);
        cbxStatusProcesso->setCurrentIndex(cbxStatusProcesso->findText(QStringLiteral("Ativo")));
    }
}

void PaginaPesquisaPastas::mostraCamposLivres(bool visivel) { pgcPesquisa->setTabVisible(4, visivel); }

void PaginaPesquisaPastas::defineSetorCusto(const QString& setor) { edtSetor->setText(setor); }

void PaginaPesquisaPastas::limitaSetorAoUsuario() { core::Limita_acesso_adv_Setor(edtSetor, btnSetor); }

void PaginaPesquisaPastas::fixaVisitante(const QString& advogado)
{
    const int i = cbxAdvogado->findData(advogado);
    if (i >= 0) cbxAdvogado->setCurrentIndex(i);
    cbxAdvogado->setEnabled(false);
    edtCliente->setText(advogado);
    edtCliente->setEnabled(false);
}

void PaginaPesquisaPastas::fixaCliente(const QString& cliente)
{
    edtCliente->setText(cliente);
    edtCliente->setEnabled(false);
    btnCliente->setVisible(false);
}

void PaginaPesquisaPastas::fixaUnidade(const QString& unidade, bool todasUnidades)
{
    if (!unidade.isEmpty()) {
        const int i = cbxUnidade->findData(unidade);
        if (i >= 0) cbxUnidade->setCurrentIndex(i);
    }
    const auto habilitaUnidade = [todasUnidades](QWidget* w) {
        if (!w) return;
        const int tag = ui_common::tagDe(w);
        if (todasUnidades && (tag == ui_common::TagAbaOculta || tag == ui_common::TagBloqueadoRegra ||
                              tag == ui_common::TagEntradaBloqueada))
            return;
        w->setEnabled(todasUnidades);
    };
    habilitaUnidade(cbxUnidade);
    habilitaUnidade(findChild<QWidget*>(QStringLiteral("btnLimpaUnidade")));
}

void PaginaPesquisaPastas::defineStatusPastaPrimeiro() { cbxStatusPasta->setCurrentIndex(0); }

void PaginaPesquisaPastas::defineSemUnidade(bool marcado) { chkSemUnidade->setChecked(marcado); }

void PaginaPesquisaPastas::defineRelacionamento(bool marcado) { chkRelacionamento->setChecked(marcado); }

void PaginaPesquisaPastas::defineNumeroPastaExato(const QString& codigo) { edtPastaExata->setText(codigo); }
void PaginaPesquisaPastas::fixaStatusWorkflow(const QVariant& workflow)
{
    int i = -1;
    for (int l = 1; l < cbxStatusWorkflow->count() && i < 0; ++l)
        if (cbxStatusWorkflow->itemData(l).toString() == workflow.toString()) i = l;
    // No folder is in that workflow yet: the list still offers it.
    if (i < 0) {
        cbxStatusWorkflow->addItem(workflow.toString(), workflow);
        i = cbxStatusWorkflow->count() - 1;
    }
    cbxStatusWorkflow->setCurrentIndex(i);
    cbxStatusWorkflow->setEnabled(false);
    if (auto* limpa = findChild<QWidget*>(QStringLiteral("btnLimpaStatusWorkflow"))) limpa->setEnabled(false);
}
bool PaginaPesquisaPastas::exibeUltimasInseridas() const { return chkExibeUltimas->isChecked(); }
QString PaginaPesquisaPastas::ultimasInseridas() const { return edtUltimas->text(); }
void PaginaPesquisaPastas::defineUltimasInseridas(const QString& lista) { edtUltimas->setText(lista); }
bool PaginaPesquisaPastas::gridSimplificado() const { return chkGridSimplificado->isChecked(); }
void PaginaPesquisaPastas::defineFiltroTrabalhista(const FiltroTrabalhista& f)
{
    m_filtroTrabalhista = f;
    lblFiltrosPreenchidos->setVisible(!f.isEmpty());
}

// "Pesquisa Módulo Trabalhista": the labour filter panel fills the tab in
// place of the button, starting with no labour condition.
void PaginaPesquisaPastas::abreFiltroTrabalhista(QWidget* aba, QVBoxLayout* layout)
{
    if (m_dlgTrabalhista) return;
    auto* painel = new TFrm_Pesquisa_Trabalhista(aba);
    m_dlgTrabalhista = painel;
    defineFiltroTrabalhista({});
    layout->insertWidget(layout->count() - 1, painel, 1);
    layout->setStretch(layout->count() - 1, 0);
    connect(painel, &TFrm_Pesquisa_Trabalhista::limpouTudo, this, [this] { defineFiltroTrabalhista({}); });
    connect(painel, &TFrm_Pesquisa_Trabalhista::cancelado, this, [this, layout] {
        defineFiltroTrabalhista({});
        m_dlgTrabalhista = nullptr;
        m_trabalhistaAberto = false;
        layout->setStretch(layout->count() - 1, 1);
        btnTrabalhista->show();
    });
    btnTrabalhista->hide();
    painel->show();
    m_trabalhistaAberto = true;
}
void PaginaPesquisaPastas::defineFiltroHistoricoFase(const db::SqlCondition& c) { m_filtroHistoricoFase = c; }

void PaginaPesquisaPastas::reabilita(QWidget* w)
{
    w->setEnabled(true);
    w->setPalette(QPalette());
    w->setProperty("cinza3D", QVariant());
}

void PaginaPesquisaPastas::bloqueia(QWidget* w, const QColor& cor)
{
    if (auto* l = qobject_cast<ListaPesquisa*>(w)) l->limpa();
    if (auto* c = qobject_cast<QComboBox*>(w); c && !qobject_cast<ListaPesquisa*>(w)) c->setCurrentIndex(-1);
    w->setEnabled(false);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, cor);
    pal.setColor(QPalette::Button, cor);
    w->setPalette(pal);
    if (cor == kCinza3D) w->setProperty("cinza3D", true);
}

std::optional<QString> PaginaPesquisaPastas::escolhe(const QString& operacao, const QString& atual,
                                                     std::optional<QStringList> permitidos, const QString& argumento,
                                                     bool pareceres)
{
    ui_common::PedidoSeletor pedido;
    pedido.operacao = operacao;
    pedido.atual = atual;
    pedido.multiplo = true;
    pedido.permitidos = std::move(permitidos);
    pedido.argumento = argumento;
    pedido.pareceres = pareceres;
    const std::optional<QString> r = ui_common::escolheCodigos(pedido);
    if (!r) return std::nullopt;
    QString codigos = *r;
    codigos.remove(QLatin1Char('\''));
    return codigos;
}

void PaginaPesquisaPastas::multiTribunais()
{
    const auto r = escolhe(QStringLiteral("IniciaTribunais"), m_tribunais.join(QLatin1Char(',')));
    if (!r) return;
    m_tribunais = r->split(QLatin1Char(','));
    if (!codigosDaLista(*r).isEmpty())
        bloqueia(cbxDistTribunal, kPrata);
    else
        reabilita(cbxDistTribunal);
}

void PaginaPesquisaPastas::multiUF()
{
    const auto r = escolhe(QStringLiteral("IniciaUF"), m_ufs);
    if (!r) return;
    m_ufs = *r;
    const QStringList ufs = codigosDaLista(m_ufs);
    if (ufs.isEmpty()) {
        reabilita(cbxDistUF);
        return;
    }
    m_filtroUFComarca = ufs.join(QLatin1Char(','));
    bloqueia(cbxDistUF, kPrata);
    filtraComarcas();
}

void PaginaPesquisaPastas::ufEscolhida()
{
    m_filtroUFComarca = cbxDistUF->currentText();
    m_comarcas.clear();
    filtraComarcas();
}

void PaginaPesquisaPastas::limpaUF()
{
    cbxDistUF->setCurrentIndex(-1);
    reabilita(cbxDistUF);
    m_ufs.clear();
    // The district lists unfiltered; the last state filter is still handed
    // to the district picker until a new state is chosen.
    const QString filtro = m_filtroUFComarca;
    m_filtroUFComarca.clear();
    filtraComarcas();
    m_filtroUFComarca = filtro;
    cbxDistComarca->limpa();
    reabilita(cbxDistComarca);
    m_comarcas.clear();
}

void PaginaPesquisaPastas::filtraComarcas()
{
    const QStringList ufs = codigosDaLista(m_filtroUFComarca);
    auto filtro = [ufs]() -> std::optional<QStringList> {
        if (ufs.isEmpty()) return std::nullopt;
        QStringList cidades;
        QVariantList v;
        for (const QString& u : ufs) v << u;
        const db::SqlCondition c = db::SqlCondition::in(QStringLiteral("UF"), v);
        try {
            db::Query q = core::database().select(QStringLiteral("SELECT Cidade FROM Rirod_Capitais WHERE ") + c.text(),
                                                  c.params());
            while (q.next()) cidades << q.value(0).toString();
        } catch (const std::exception&) {
        }
        return cidades;
    };
    cbxDistComarca->regra = filtro;
    cbxComarca->regra = filtro;
}

void PaginaPesquisaPastas::multiComarcas()
{
    const auto r = escolhe(QStringLiteral("IniciaCapitais"), m_comarcas, std::nullopt, m_filtroUFComarca);
    if (!r) return;
    m_comarcas = *r;
    if (!codigosDaLista(m_comarcas).isEmpty()) bloqueia(cbxDistComarca, kPrata);
}

void PaginaPesquisaPastas::multiCodMov()
{
    // The picker offers what the movement-code list offers: its own filter
    // within the movement-code profile rule.
    const auto r = escolhe(QStringLiteral("IniciaTipoMov"), m_codMov,
                           ambos(cbxMovCodigo->regra ? cbxMovCodigo->regra() : std::nullopt, regraPerfil("cod_mov")));
    if (!r) return;
    m_codMov = *r;
    if (!codigosDaLista(m_codMov).isEmpty()) bloqueia(cbxMovCodigo, kPrata);
}

void PaginaPesquisaPastas::multiAdvogados()
{
    const auto r = escolhe(QStringLiteral("IniciaAdv"), m_advogados, core::ValoresPerfilRegra(QStringLiteral("advogado"), false));
    if (!r) return;
    m_advogados = *r;
    if (!codigosDaLista(m_advogados).isEmpty()) bloqueia(cbxAdvogado, kPrata);
}

void PaginaPesquisaPastas::multiFases()
{
    const auto r = escolhe(QStringLiteral("IniciaFase"), m_fases, core::ValoresPerfilRegra(QStringLiteral("fase_projeto"), false));
    if (!r) return;
    m_fases = *r;
    if (!codigosDaLista(m_fases).isEmpty()) bloqueia(cbxFase, kPrata);
}

void PaginaPesquisaPastas::multiRitos()
{
    const auto r = escolhe(QStringLiteral("IniciaRito"), m_ritos.join(QLatin1Char(',')));
    if (!r) return;
    m_ritos = r->split(QLatin1Char(','));
    if (!codigosDaLista(*r).isEmpty())
        bloqueia(cbxRito, kPrata);
    else
        reabilita(cbxRito);
}

void PaginaPesquisaPastas::multiTipos(bool pareceres)
{
    const auto r = escolhe(QStringLiteral("IniciaTipoP"), m_tipos.join(QLatin1Char(',')), std::nullopt, {}, pareceres);
    if (!r) return;
    m_tipos = r->split(QLatin1Char(','));
    for (ListaPesquisa* l : {cbxTipoProcesso, cbxTipoPareceres}) {
        if (!codigosDaLista(*r).isEmpty())
            bloqueia(l, kPrata);
        else
            reabilita(l);
    }
}

void PaginaPesquisaPastas::multiSelecao(const QString& tabela, const QString& chave, const QString& exibido,
                                        QStringList& lista, const db::SqlCondition& condicao, QComboBox* unica)
{
    if (!ui_common::abreMultiSelecao(this, tabela, chave, exibido, condicao, lista)) return;
    if (unica && !naoVaziosDe(lista).isEmpty()) bloqueia(unica, kCinza3D);
}

void PaginaPesquisaPastas::listaAntiga(const QString& tabela, const QString& chave, const QString& exibido,
                                       QStringList& lista, ListaPesquisa* unica)
{
    // The check-list dialog fills the same list the picker fills; the single
    // list gives way while any entry is chosen (its colour unchanged).
    if (!ui_common::abreMultiSelecao(this, tabela, chave, exibido, {}, lista)) return;
    unica->setEnabled(true);
    if (!naoVaziosDe(lista).isEmpty()) {
        unica->limpa();
        unica->setEnabled(false);
    }
}

void PaginaPesquisaPastas::multiTema(int nivel)
{
    // The themes of the level: for Grupo onwards the children of the chosen
    // themes of the level above, and the level's themes without a parent.
    db::SqlCondition condicao(QStringLiteral("A.TipoAssunto = ?"), {nivel});
    if (nivel > 1) {
        const QStringList pais = naoVaziosDe(m_temas[nivel - 2]);
        if (pais.isEmpty()) {
            condicao = condicao && db::SqlCondition(QStringLiteral("A.PT_Id = -1"));
        } else {
            QVariantList ids;
            for (const QString& s : pais) ids << s.toLongLong();
            condicao = condicao && (envolveTemas(ids) ||
                                    db::SqlCondition(QStringLiteral("NOT EXISTS (SELECT PA2.PTA_IdFilho FROM Rirod_ParecerTemasAssoc PA2 "
                                                                    "WHERE PA2.PTA_IdFilho = A.PT_Id)")));
        }
    }
    QStringList& lista = m_temas[nivel - 1];
    if (!ui_common::abreMultiSelecao(this, QStringLiteral("Rirod_ParecerTemas"), QStringLiteral("PT_Id"), QStringLiteral("Nome"),
                                     condicao, lista))
        return;
    lstTemas[nivel - 1]->clear();
    for (const QString& id : naoVaziosDe(lista)) {
        const QVariant nome = core::database().scalar(QStringLiteral("SELECT Nome FROM Rirod_ParecerTemas WHERE PT_Id = :id"),
                                                      {{QStringLiteral("id"), id.toLongLong()}});
        if (nome.isValid() && !nome.isNull()) lstTemas[nivel - 1]->addItem(nome.toString());
    }
}

void PaginaPesquisaPastas::limpaTema(int nivel)
{
    for (int i = nivel - 1; i < 5; ++i) {
        m_temas[i].clear();
        lstTemas[i]->clear();
    }
}

void PaginaPesquisaPastas::Limpar()
{
    QWidget* tela = window();
    for (QWidget* w : tela->findChildren<QWidget*>()) {
        bool ok = false;
        const int tag = w->property("tag").toInt(&ok);
        if (!ok || !(tag == 10 || tag == 30 || (tag >= 500 && tag <= 999)) || !w->isEnabled()) continue;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->clear();
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            c->setChecked(false);
        } else if (auto* l = qobject_cast<ListaPesquisa*>(w)) {
            l->limpa();
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            cb->setCurrentIndex(cb == cbxStatusPasta ? cb->findText(QStringLiteral("Todos")) : -1);
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            m->clear();
        } else if (auto* lw = qobject_cast<QListWidget*>(w)) {
            lw->clear();
        } else if (w->property("radioGroup").toBool()) {
            if (auto* r = w->findChild<QRadioButton*>()) r->setChecked(true);
        }
    }
    // Lists greyed by the check-list dialog come back.
    for (QWidget* w : tela->findChildren<QWidget*>())
        if (w->property("cinza3D").toBool()) reabilita(w);
    m_filtroHistoricoFase = {};
    m_filtroTrabalhista = {};
    lblFiltrosPreenchidos->hide();
    for (QWidget* w : {static_cast<QWidget*>(cbxRito), static_cast<QWidget*>(cbxTipoProcesso),
                       static_cast<QWidget*>(cbxDistTribunal), static_cast<QWidget*>(cbxDistUF),
                       static_cast<QWidget*>(cbxDistComarca), static_cast<QWidget*>(cbxAdvogado),
                       static_cast<QWidget*>(cbxFase), static_cast<QWidget*>(cbxMovCodigo)})
        reabilita(w);
    m_tribunais.clear();
    m_tipos.clear();
    m_ritos.clear();
    for (QStringList& t : m_temas) t.clear();
    m_legislacoes.clear();
    m_esferas.clear();
    m_ufs.clear();
    m_comarcas.clear();
    m_advogados.clear();
    m_fases.clear();
    m_codMov.clear();
    if (!core::session().clientCode.isEmpty()) {
        edtCodCliente->setText(core::session().clientCode);
        edtCodCliente->setEnabled(false);
        btnCliente->hide();
        btnCodCliente->hide();
    }
}

// ------------------------------------------------------------------ criteria

void PaginaPesquisaPastas::mostraNumerosProcesso(const CriteriosPesquisa& c)
{
    edtNumProcesso->setText(c.numeroProcessoContenha);
    for (int i = 0; i < 4; ++i) edtInst[i]->setText(c.numeroInstancia[i]);
    edtProt3->setText(c.protocolo3);
    edtProt4->setText(c.protocolo4);
}

CriteriosPesquisa PaginaPesquisaPastas::criterios() const
{
    CriteriosPesquisa c;
    c.numeroProcessoContenha = edtNumProcesso->text();
    c.somenteNumeros = chkSomenteNumeros->isChecked();
    c.outraParteContenha = edtOutraParte->text();
    c.pesquisaFonetica = chkFonetica->isChecked();
    c.descricaoContenha = edtDescricao->text();
    c.pastaContenha = edtPastaContenha->text();
    c.pastaComeceCom = edtPastaComeca->text();
    c.clienteContenha = edtCliente->text();
    c.clienteIgual = edtCodCliente->text();
    c.contaClienteContenha = edtContaCliente->text();
    c.statusPasta = cbxStatusPasta->currentText();
    c.setorCusto = edtSetor->text();
    c.statusWorkflow = cbxStatusWorkflow->chave();
    c.relacionamento = chkRelacionamento->isChecked();

    c.statusCliente = cbxStatusCliente->codigo();
    c.pastaExata = edtPastaExata->text();
    c.advogadoCooperador = cbxAdvCooperador->codigo();
    c.contrato = edtContrato->text();
    c.modoRefCliente = static_cast<ModoRefCliente>(std::max(0, cbxModoRefCliente->currentIndex()));
    c.refCliente = edtRefCliente->text();
    c.volumePasta = edtVolume->text();
    c.localArquivo = edtLocal->text();
    c.grupoEconomico = cbxGrupoEconomico->codigo();
    c.grupoFinanceiro = cbxGrupoFinanceiro->chave();
    c.empreendimento = cbxEmpreendimento->chave();
    c.dataEntrada = {edtEntradaIni->text(), edtEntradaFim->text()};
    c.dataFechamento = {edtFechamentoIni->text(), edtFechamentoFim->text()};
    c.dataRef = {edtRefIni->text(), edtRefFim->text()};
    c.esfera = cbxEsfera->codigo();
    c.fase = cbxFase->codigo();
    c.advogado = cbxAdvogado->codigo();
    c.unidade = cbxUnidade->codigo();
    c.consideraSemUnidade = chkSemUnidade->isChecked();
    c.rito = cbxRito->codigo();
    c.exibeUltimas = chkExibeUltimas->isChecked();
    c.ultimasInseridas = edtUltimas->text();
    c.advogadoAssinante = cbxAdvAssinante->codigo();
    c.advogadoSocio = cbxAdvSocio->codigo();
    c.escritorio = cbxEscritorio->codigo();
    c.advOutraParteContenha = edtAdvOutraParte->text();
    c.classificacao = cbxClassificacao->chave();
    c.observacaoContenha = memObservacao->toPlainText();
    c.litisconsorcioContenha = memLitisconsorcio->toPlainText();
    c.assuntoTermos = memAssunto->toPlainText();
    c.subStatusWorkflow = cbxSubStatusWorkflow->codigo();
    c.tempoWorkflow = cbxTempoWorkflow->currentIndex() == 0   ? TempoWorkflow::Atrasado
                      : cbxTempoWorkflow->currentIndex() == 1 ? TempoWorkflow::EmTempo
                                                              : TempoWorkflow::Nenhum;
    c.prioridade = cbxPrioridade->chave();
    c.hierarquia = cbxHierarquia->chave();
    c.somenteLitis = chkSomenteLitis->isChecked();
    c.emprestada = chkEmprestada->isChecked();
    c.parteEnvolvida = cbxParteEnvolvida->codigo();
    c.parteContraria = edtParteContraria->text();

    c.statusProcesso = cbxStatusProcesso->currentIndex() < 0 ? QString() : cbxStatusProcesso->currentText();
    c.tipoProcesso = cbxTipoProcesso->codigo();
    c.tipoProcessoPareceres = cbxTipoPareceres->codigo();
    for (int i = 0; i < 4; ++i) c.numeroInstancia[i] = edtInst[i]->text();
    c.protocolo3 = edtProt3->text();
    c.protocolo4 = edtProt4->text();
    c.tribunal = cbxTribunal->codigo();
    c.comarca = cbxComarca->codigo();
    c.tipoNaoContenha = edtTipoNaoContenha->text();
    c.outraParteLitisContenha = edtOutraParteLitis->text();
    c.processoDigital = chkDigital->isChecked();
    c.processoEstrategico = chkEstrategico->isChecked();
    c.valorInestimavel = chkInestimavel->isChecked();

    c.distTribunal = cbxDistTribunal->codigo();
    c.distVara = cbxDistVara->isHidden() ? QString() : cbxDistVara->codigo();
    c.distTipoVara = cbxDistTipoVara->isHidden() ? QString() : cbxDistTipoVara->codigo();
    c.distNumeroVara = edtDistNumVara->isHidden() ? QString() : edtDistNumVara->text();
    c.distUF = cbxDistUF->currentIndex() < 0 ? QString() : cbxDistUF->currentText();
    c.distComarca = cbxDistComarca->codigo();
    c.distNumeroProcesso = edtDistNumero->text();
    c.distNumeroProtocolo = edtDistProtocolo->text();
    c.distDataEntrada = edtDistEntrada->text();
    c.distDataSaida = edtDistSaida->text();
    c.distAtual = chkDistAtual->isChecked();

    c.usarDatas = chkUsarDatas->isChecked();
    c.movData = {edtMovDataIni->text(), edtMovDataFim->text()};
    c.usarDataInsercao = chkUsarDataInsercao->isChecked();
    c.movInsercao = {edtMovInsIni->text(), edtMovInsFim->text()};
    c.movNumero = edtMovNumero->text();
    c.movAdvogado = cbxMovAdvogado->codigo();
    c.movCodigo = cbxMovCodigo->codigo();
    c.movDecisao = cbxMovDecisao->codigo();
    c.movDescricao = memMovDescricao->toPlainText();
    c.movVigilo = chkMovVigilo->isChecked();

    for (int i = 0; i < 3; ++i) c.camposLivres[i] = m_camposLivres[i].edit->isHidden() ? QString() : m_camposLivres[i].edit->text();
    c.formato = cbxFormato->chave();
    for (int i = 0; i < 15; ++i) {
        c.formatoVisivel[i] = !m_camposFormato[i].edit->isHidden();
        c.valoresFormato[i] = m_camposFormato[i].edit->text();
    }

    c.valor1 = edtValor1->text();
    c.valor2 = edtValor2->text();
    c.filtroValor = static_cast<FiltroValor>(std::max(0, rgFiltroValor->checkedId()));

    c.objeto = cbxObjeto->codigo();
    c.tipoObjeto = cbxTipoObjeto->chave();
    c.objTribunal = cbxObjTribunal->codigo();
    c.objDecisao = cbxObjDecisao->codigo();
    c.objPerda = cbxObjPerda->codigo();
    c.causaPedir = cbxCausaPedir->chave();
    c.causaReal = cbxCausaReal->chave();
    c.objetoDescritivo = edtObjetoDescritivo->text();
    c.objDescricao = memObjDescricao->toPlainText();
    c.cda = edtCda->text();

    c.anotacaoContenha = memAnotacao->toPlainText();
    c.pessoaEmprestimo = cbxPessoa->codigo();
    c.dataRetirada = edtRetirada->text();
    c.dataDevolucao = edtDevolucao->text();
    c.somenteEmprestadas = chkSomenteEmprestadas->isChecked();

    c.legislacao = cbxLegislacao->codigo();
    c.parecerNumero = edtParecerNumero->text();
    c.esferaParecer = cbxEsferaParecer->codigo();
    c.artNumero = edtArtNumero->text();
    c.artLetra = edtArtLetra->text();
    c.artNumeroLetra = edtArtNumeroLetra->text();
    c.parNumero = edtParNumero->text();
    c.parLetra = edtParLetra->text();
    c.incNumero = edtIncNumero->text();
    c.incLetra = edtIncLetra->text();
    c.alineaNumero = edtAlineaNumero->text();
    c.alineaLetra = edtAlineaLetra->text();
    c.palavraChave = cbxPalavraChave->codigo();

    c.vigiloAtualizacao = {edtVigiloIni->text(), edtVigiloFim->text()};
    c.regraVigilo = cbxRegraVigilo->chave();
    c.semRegraVigilo = chkSemRegraVigilo->isChecked();
    c.novasDistribuicoes = chkNovasDistribuicoes->isChecked();
    c.criacaoDistribuicao = {edtCriacaoIni->text(), edtCriacaoFim->text()};
    c.emSincronia = chkEmSincronia->isChecked();
    c.pastaServidor = edtPastaServidor->text();
    c.sincronia = {edtSyncIni->text(), edtSyncFim->text()};

    c.tribunaisSelecionados = m_tribunais;
    c.tiposProcessoSelecionados = m_tipos;
    c.ritosSelecionados = m_ritos;
    c.ufsSelecionadas = m_ufs;
    c.comarcasSelecionadas = m_comarcas;
    c.codMovSelecionados = m_codMov;
    c.advogadosSelecionados = m_advogados;
    c.fasesSelecionadas = m_fases;
    c.legislacoesSelecionadas = m_legislacoes;
    c.palavrasChaveSelecionadas = m_palavrasChave;
    c.esferasSelecionadas = m_esferas;
    c.ramosSelecionados = m_temas[0];
    c.gruposSelecionados = m_temas[1];
    c.objetosTemaSelecionados = m_temas[2];
    c.tesesSelecionadas = m_temas[3];
    c.tesesEspecificasSelecionadas = m_temas[4];
    // The open labour panel is asked at every search.
    if (m_dlgTrabalhista) {
        m_filtroTrabalhista = m_dlgTrabalhista->ETrabalhista();
        lblFiltrosPreenchidos->setVisible(!m_filtroTrabalhista.isEmpty());
    }
    c.filtroTrabalhista = m_filtroTrabalhista;
    c.filtroHistoricoFase = m_filtroHistoricoFase;
    return c;
}

} // namespace lavrix::folders
