#include "folders/screen/tform_pastas.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "folders/search/montapesquisapastas.h"
#include "folders/search/paginapesquisapastas.h"
#include "platform/dataset/recordsetmodel.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/regrastela.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace lavrix::folders {

namespace {

struct ColunaLista {
    const char* campo;
    const char* titulo;
};
const ColunaLista kColunas[] = {{"Codigo_Comp", "Pasta"},           {"Cliente_ext", "Cliente"},
                                {"Descricao", "Descrição"},         {"OutraParte", "Outra parte"},
                                {"NumPrc1", "Número do processo"}, {"Status", "Status"},
                                {"StatusPrc", "Status do processo"}};

} // namespace

TForm_Pastas::TForm_Pastas(QWidget* parent, int nivel) : QWidget(parent), m_nivel(nivel)
{
    setObjectName(QStringLiteral("Form_Pastas"));
    setWindowTitle(QStringLiteral("Pastas"));
    m_pastas = std::make_unique<Tpastas>(core::database(), nivel);
    m_pastas->setTela(this);
    m_pesquisa = std::make_unique<folders::PesquisaPastas>(*m_pastas);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 0);
    pgcPastas = new QTabWidget(this);
    pgcPastas->setObjectName(QStringLiteral("pgcPastas"));
    m_pagina = new PaginaPesquisaPastas(pgcPastas);
    pgcPastas->addTab(m_pagina, QStringLiteral("Pesquisa"));

    auto* lista = new QWidget(pgcPastas);
    lista->setObjectName(QStringLiteral("tsPastas"));
    auto* vl = new QVBoxLayout(lista);
    grdPastas = new QTableView(lista);
    grdPastas->setObjectName(QStringLiteral("grdPastas"));
    grdPastas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPastas->setSelectionMode(QAbstractItemView::SingleSelection);
    grdPastas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPastas->verticalHeader()->hide();
    grdPastas->horizontalHeader()->setStretchLastSection(true);
    QStringList campos;
    for (const ColunaLista& c : kColunas) campos << QString::fromLatin1(c.campo);
    QStringList titulos;
    for (const ColunaLista& c : kColunas) titulos << QString::fromUtf8(c.titulo);
    db::bindView(grdPastas, m_pastas.get(), campos)->setTitles(titulos);
    grdPastas->setWordWrap(false);
    grdPastas->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdPastas->horizontalHeader()->setStretchLastSection(true);
    vl->addWidget(grdPastas);
    pgcPastas->addTab(lista, QStringLiteral("Pastas"));
    v->addWidget(pgcPastas, 1);

    m_barra = new QStatusBar(this);
    m_barra->setObjectName(QStringLiteral("StatusBar1"));
    m_barra->setSizeGripEnabled(false);
    auto* painel1 = new QLabel(m_barra);
    painel1->setMinimumWidth(120);
    m_quantidade = new QLabel(m_barra);
    m_quantidade->setObjectName(QStringLiteral("lblQuantidade"));
    m_barra->addWidget(painel1);
    m_barra->addWidget(m_quantidade, 1);
    v->addWidget(m_barra);

    connect(m_pagina, &PaginaPesquisaPastas::procurar, this, [this] { procurar(); });
    // The division lists follow the courts of the current folder; the
    // robot-rule list opens on its rule.
    const auto atual = [this](const char* campo) -> QVariant {
        if (!m_pastas->isActive() || m_pastas->recordCount() == 0) return {};
        return m_pastas->value(QString::fromLatin1(campo));
    };
    m_pagina->contextoVaras = [this, atual] {
        ContextoVaras c;
        c.tribunalPasta = atual("Tribunal").toString();
        if (m_tribunalDistribuicao) {
            c.tribunalDistribuicao = m_tribunalDistribuicao();
        } else if (const QString pasta = atual("Codigo_Comp").toString(); !pasta.isEmpty()) {
            c.tribunalDistribuicao = core::database()
                                         .scalar(QStringLiteral("SELECT D_Tribunal FROM Rirod_Distribuicao WHERE Codigo_Comp = :p "
                                                                "AND D_Atual = 1 ORDER BY D_Codigo DESC LIMIT 1"),
                                                 {{QStringLiteral("p"), pasta}})
                                         .toString();
        }
        return c;
    };
    m_pagina->regraVigiloPasta = [atual] { return atual("Cod_Regra"); };
    // Another folder of the list becomes current: what hangs on it follows.
    connect(m_pastas.get(), &db::RecordSet::currentChanged, this, [this](int) {
        if (m_pesquisa->pesquisaAberta() && m_pastas->recordCount() > 0)
            ui::executa(this, [this] { PRefreshPasta(true, false); });
    });
    // The folder's own state changes clear the corrected values.
    connect(m_pastas.get(), &db::RecordSet::stateChanged, this, [this](db::DataSetState) { LimpaValorCorrigido(); });

    core::TDatam_Ger& dm = core::datamGer();
    m_enterPesquisa = dm.instalacao() == QLatin1String("Merrow") || dm.instalacao() == QLatin1String("Erlum") ||
                      dm.LeParametroLogico(QStringLiteral("PesquisaPastaEnter"));
    pgcPastas->setCurrentIndex(0);
    ui_common::AplicaRegrasTela(this);
}

TForm_Pastas::~TForm_Pastas()
{
    // The record points at this screen: let it forget it before it goes.
    if (m_pastas) m_pastas->setTela(nullptr);
}

void TForm_Pastas::inicia()
{
    m_pastas->abre(QString(), {});
}

void TForm_Pastas::abreext(const QString& codigo)
{
    inicia();
    defineNumeroPastaExato(codigo);
    PesquisaPastas();
}

bool TForm_Pastas::VerificaPastaEmEdicao()
{
    if (!m_pastas->isEditing()) return true;
    ui::warning(QStringLiteral("O módulo de pasta está em modo de edição/inclusão, favor salvar ou cancelar antes de "
                               "realizar o procedimento."));
    return false;
}

void TForm_Pastas::procurar()
{
    if (!VerificaPastaEmEdicao()) return;
    PastaReposicionar.clear();
    PesquisaPastas();
}

void TForm_Pastas::PesquisaPastas()
{
    LimpaValorCorrigido();
    CriteriosPesquisa c = m_pagina->criterios();
    ContextoPesquisa ctx = contextoDaSessao();
    ctx.idForm = m_nivel;
    const ResultadoPesquisa r = m_pesquisa->executa(c, ctx, PastaReposicionar);
    // Merrow: the process-number boxes show what was searched.
    if (ctx.instalacao == QLatin1String("Merrow")) m_pagina->mostraNumerosProcesso(c);
    if (!r.executada) return;
    if (r.registros > 0) {
        PRefreshPasta(true, true);
        if (grdPastas->isEnabled() && grdPastas->isVisible()) grdPastas->setFocus();
    } else {
        fechaDependentes(true);
    }
}

void TForm_Pastas::PRefreshPasta(bool abreDependentes, bool fechaMovimentos)
{
    LimpaValorCorrigido();
    if (m_pastas->isEditing()) return;
    fechaDependentes(fechaMovimentos);
    if (!abreDependentes || !m_pastas->isActive() || m_pastas->recordCount() == 0) return;
    const QString pasta = m_pastas->value(QStringLiteral("Codigo_Comp")).toString();
    if (pasta.isEmpty()) return;
    for (const ListaDependente& l : std::as_const(m_dependentes))
        if (l.abre) l.abre(pasta);
}

void TForm_Pastas::fechaDependentes(bool fechaMovimentos)
{
    for (const ListaDependente& l : std::as_const(m_dependentes)) {
        if (l.movimentos && !fechaMovimentos && !(l.abaAtiva && l.abaAtiva())) continue;
        if (l.fecha) l.fecha();
    }
}

void TForm_Pastas::LimpaValorCorrigido()
{
    for (QLineEdit* e : std::as_const(m_valoresCorrigidos)) e->clear();
}

void TForm_Pastas::registraDependente(ListaDependente lista) { m_dependentes << std::move(lista); }
void TForm_Pastas::registraValorCorrigido(QLineEdit* caixa) { m_valoresCorrigidos << caixa; }
void TForm_Pastas::registraTribunalDistribuicao(std::function<QString()> tribunal)
{
    m_tribunalDistribuicao = std::move(tribunal);
}

bool TForm_Pastas::exibeUltimasInseridas() const { return m_pagina->exibeUltimasInseridas(); }
QString TForm_Pastas::ultimasInseridas() const { return m_pagina->ultimasInseridas(); }
void TForm_Pastas::defineUltimasInseridas(const QString& lista) { m_pagina->defineUltimasInseridas(lista); }
void TForm_Pastas::defineNumeroPastaExato(const QString& codigo) { m_pagina->defineNumeroPastaExato(codigo); }
bool TForm_Pastas::pesquisaVisivel() const { return pgcPastas->currentWidget() == m_pagina; }
void TForm_Pastas::pesquisaDetalhada() { m_pagina->pesquisaDetalhada(); }

void TForm_Pastas::mostraQuantidade(int registros)
{
    m_quantidade->setText(QStringLiteral("%1 registro(s)").arg(registros));
}

bool TForm_Pastas::enterPesquisa() const { return m_enterPesquisa; }

void TForm_Pastas::keyPressEvent(QKeyEvent* e)
{
    // Enter on the search page: the search where the installation asks for
    // it, else the next control (a memo keeps its Enter: it never arrives).
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && pesquisaVisivel() &&
        !qobject_cast<QPlainTextEdit*>(focusWidget())) {
        if (enterPesquisa())
            ui::executa(this, [this] { procurar(); });
        else
            focusNextChild();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TForm_Pastas::showEvent(QShowEvent* e)
{
    // The menu sets the folder screen level on the screen it opens.
    bool ok = false;
    const int nivel = property("Tag").toInt(&ok);
    if (ok && nivel != m_nivel) {
        m_nivel = nivel;
        m_pastas->setIdForm(nivel);
    }
    QWidget::showEvent(e);
}

void TForm_Pastas::closeEvent(QCloseEvent* e)
{
    m_pagina->gravaOpcoesLocais();
    QWidget::closeEvent(e);
}

} // namespace lavrix::folders
