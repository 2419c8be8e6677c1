#include "case_intake/screens/abatitulos.h"

#include "case_intake/data/titulosdados.h"
#include "case_intake/rules/exibicaotitulo.h"
#include "folders/record/contextopasta.h"
#include "folders/record/tpastas.h"
#include "platform/ui/handlerguard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::case_intake {

namespace {

QString tx(const char* t) { return QString::fromUtf8(t); }
QString dataTexto(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QString dataTexto(const QDateTime& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QString valorTexto(const std::optional<Currency>& v) { return v ? v->toBr(2) : QString(); }
QString inteiroTexto(const std::optional<int>& v) { return v ? QString::number(*v) : QString(); }

QLineEdit* campoTitulo(QWidget* pai, QGridLayout* g, const char* nome, const char* rotulo, int linha, int coluna,
                       QList<QLineEdit*>& lista)
{
    g->addWidget(new QLabel(tx(rotulo), pai), linha, coluna);
    auto* e = new QLineEdit(pai);
    e->setObjectName(tx(nome));
    e->setReadOnly(true);
    g->addWidget(e, linha, coluna + 1);
    lista << e;
    return e;
}

} // namespace

AbaTitulos::AbaTitulos(folders::ContextoPasta& tela, QObject* parent) : QObject(parent), m_tela(tela)
{
    setObjectName(tx("AbaTitulos"));
    if (QWidget* pagina = tela.paginaAba(tx(kLegenda))) monta(pagina);
    tela.registraRamoAba(tx(kLegenda), [this](const QString& p) { return carrega(p); });
    tela.registraEdicaoAba(tx(kLegenda), [this] { return m_editando; });
}

void AbaTitulos::monta(QWidget* pagina)
{
    auto* v = qobject_cast<QVBoxLayout*>(pagina->layout());
    if (!v) v = new QVBoxLayout(pagina);

    pgcTitulos = new QTabWidget(pagina);
    pgcTitulos->setObjectName(tx("pgcTitulos"));
    pgcTitulos->addTab(montaFatura(pgcTitulos), tx("Fatura"));
    pgcTitulos->addTab(montaEnderecos(pgcTitulos), tx("Endereços"));
    v->addWidget(pgcTitulos, 2);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnCancelar = new QPushButton(tx("Cancelar"), pagina);
    btnCancelar->setObjectName(tx("btnCancelarTitulo"));
    btnGravar = new QPushButton(tx("Gravar"), pagina);
    btnGravar->setObjectName(tx("btnGravarTitulo"));
    botoes->addWidget(btnCancelar);
    botoes->addWidget(btnGravar);
    v->addLayout(botoes);

    grdTitulos = new QTableWidget(0, 4, pagina);
    grdTitulos->setObjectName(tx("grdTitulos"));
    grdTitulos->setHorizontalHeaderLabels({tx("Fatura"), tx("Valor"), tx("Valor atualizado"), tx("Vencimento")});
    grdTitulos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTitulos->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTitulos->setSelectionMode(QAbstractItemView::SingleSelection);
    grdTitulos->horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < 3; ++c) grdTitulos->setColumnWidth(c, 150);
    grdTitulos->verticalHeader()->setVisible(false);
    v->addWidget(grdTitulos, 1);

    ui::conecta(grdTitulos, &QTableWidget::currentCellChanged, this, [this](int linha, int, int, int) {
        if (!m_mostrando) mostraTitulo(linha);
    });
    ui::conecta(cbxAjuizamento, &QComboBox::activated, this, [this] {
        iniciaEdicao();
        aplicaPaineis();
    });
    ui::conecta(cbxSituacaoAjuizamento, &QComboBox::activated, this, [this](int i) {
        iniciaEdicao();
        edtSituacaoAjuizamento->setText(CodigosSituacaoAjuizamento().value(i));
    });
    ui::conecta(btnLimpaSituacao, &QPushButton::clicked, this, [this] { btnLimpaSituacaoClick(); });
    ui::conecta(btnGravar, &QPushButton::clicked, this, [this] { btnGravarClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    encerraEdicao();
    mostraTitulo(-1);
}

QWidget* AbaTitulos::montaFatura(QWidget* pai)
{
    auto* w = new QWidget(pai);
    w->setObjectName(tx("tsFatura"));
    auto* v = new QVBoxLayout(w);
    auto* g = new QGridLayout;
    v->addLayout(g);
    campoTitulo(w, g, "edtNrFatura", "Fatura:", 0, 0, m_camposFatura);
    campoTitulo(w, g, "edtOrigemFatura", "Origem da fatura:", 0, 2, m_camposFatura);
    campoTitulo(w, g, "edtNrUC", "Número da UC:", 0, 4, m_camposFatura);
    campoTitulo(w, g, "edtDtVctoTitulo", "Dt. vencimento:", 1, 0, m_camposFatura);
    campoTitulo(w, g, "edtDatRef", "Mês referência:", 1, 2, m_camposFatura);
    campoTitulo(w, g, "edtDataImportacao", "Dt. importação:", 1, 4, m_camposFatura);
    campoTitulo(w, g, "edtValNf", "Valor da fatura:", 2, 0, m_camposFatura);
    campoTitulo(w, g, "edtVlAtu", "Valor atualizado:", 2, 2, m_camposFatura);
    campoTitulo(w, g, "edtCalcSituacao", "Situação:", 2, 4, m_camposFatura);
    campoTitulo(w, g, "edtRegional", "Regional:", 3, 0, m_camposFatura)->setMaximumWidth(60);
    auto* desc = new QLineEdit(w);
    desc->setObjectName(tx("edtDescRegional"));
    desc->setReadOnly(true);
    g->addWidget(desc, 3, 2, 1, 4);
    m_camposFatura << desc;

    auto* aj = new QHBoxLayout;
    aj->addWidget(new QLabel(tx("Ajuizamento:"), w));
    cbxAjuizamento = new QComboBox(w);
    cbxAjuizamento->setObjectName(tx("cbxAjuizamento"));
    cbxAjuizamento->addItems(ItensAjuizamento());
    aj->addWidget(cbxAjuizamento, 1);
    v->addLayout(aj);

    // The outcome of a filed title.
    pnlAjuizado = new QWidget(w);
    pnlAjuizado->setObjectName(tx("pnlAjuizado"));
    auto* h = new QHBoxLayout(pnlAjuizado);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(tx("Situação:"), pnlAjuizado));
    cbxSituacaoAjuizamento = new QComboBox(pnlAjuizado);
    cbxSituacaoAjuizamento->setObjectName(tx("cbxSituacaoAjuizamento"));
    cbxSituacaoAjuizamento->addItems(ItensSituacaoAjuizamento());
    h->addWidget(cbxSituacaoAjuizamento, 1);
    edtSituacaoAjuizamento = new QLineEdit(pnlAjuizado);
    edtSituacaoAjuizamento->setObjectName(tx("edtSituacaoAjuizamento"));
    edtSituacaoAjuizamento->setReadOnly(true);
    edtSituacaoAjuizamento->setMaximumWidth(40);
    h->addWidget(edtSituacaoAjuizamento);
    btnLimpaSituacao = new QPushButton(tx("Limpar"), pnlAjuizado);
    btnLimpaSituacao->setObjectName(tx("btnLimpaSituacao"));
    h->addWidget(btnLimpaSituacao);
    v->addWidget(pnlAjuizado);

    v->addWidget(montaRetorno(w));
    v->addStretch(1);
    return w;
}

QWidget* AbaTitulos::montaRetorno(QWidget* pai)
{
    // The return situation is shown, never edited here.
    pnlRetorno = new QGroupBox(tx("Status de retorno:"), pai);
    pnlRetorno->setObjectName(tx("pnlRetorno"));
    pnlRetorno->setEnabled(false);
    auto* g = new QGridLayout(pnlRetorno);
    edtTipoBaixa = new QLineEdit(pnlRetorno);
    edtTipoBaixa->setObjectName(tx("edtTipoBaixa"));
    edtTipoBaixa->setMaximumWidth(50);
    g->addWidget(edtTipoBaixa, 0, 0);
    cbxTipoBaixa = new QComboBox(pnlRetorno);
    cbxTipoBaixa->setObjectName(tx("cbxTipoBaixa"));
    cbxTipoBaixa->addItems(ItensTipoBaixa());
    g->addWidget(cbxTipoBaixa, 0, 1, 1, 3);
    lblDatTipoBaixa = new QLabel(pnlRetorno);
    lblDatTipoBaixa->setObjectName(tx("lblDatTipoBaixa"));
    g->addWidget(lblDatTipoBaixa, 1, 0);
    edtDatTipoBaixa = new QLineEdit(pnlRetorno);
    edtDatTipoBaixa->setObjectName(tx("edtDatTipoBaixa"));
    edtDatTipoBaixa->setInputMask(tx("99/99/9999;_"));
    g->addWidget(edtDatTipoBaixa, 1, 1);
    const auto rotulado = [&](const char* nome, const char* rotulo, int linha, int coluna) {
        auto* l = new QLabel(tx(rotulo), pnlRetorno);
        auto* e = new QLineEdit(pnlRetorno);
        e->setObjectName(tx(nome));
        g->addWidget(l, linha, coluna);
        g->addWidget(e, linha, coluna + 1);
        return std::pair<QLabel*, QLineEdit*>(l, e);
    };
    for (auto [l, e] : {rotulado("edtDatComplemento", "Data de baixa da arrecadação:", 2, 0),
                        rotulado("edtValRecebido", "Valor recebido:", 3, 0),
                        rotulado("edtValRemun", "Valor da remuneração:", 3, 2)})
        m_arrecadacao << l << e;
    auto* lm = new QLabel(tx("Motivo de cancelamento da arrecadação:"), pnlRetorno);
    edtMotivo = new QLineEdit(pnlRetorno);
    edtMotivo->setObjectName(tx("edtMotivoCancelamento"));
    edtMotivo->setMaximumWidth(50);
    cbxMotivo = new QComboBox(pnlRetorno);
    cbxMotivo->setObjectName(tx("cbxMotivoCancelamento"));
    cbxMotivo->addItems(ItensMotivoCancelamento());
    g->addWidget(lm, 4, 0);
    g->addWidget(edtMotivo, 4, 1);
    g->addWidget(cbxMotivo, 4, 2, 1, 2);
    m_motivo << lm << edtMotivo << cbxMotivo;
    return pnlRetorno;
}

QWidget* AbaTitulos::montaEnderecos(QWidget* pai)
{
    auto* w = new QWidget(pai);
    w->setObjectName(tx("tsEnderecos"));
    auto* v = new QVBoxLayout(w);
    auto* uc = new QGroupBox(tx("Unidade Consumidora"), w);
    auto* g = new QGridLayout(uc);
    campoTitulo(uc, g, "edtUCNomRua", "Rua:", 0, 0, m_camposEnderecos);
    campoTitulo(uc, g, "edtUCNumRua", "Número:", 0, 2, m_camposEnderecos);
    campoTitulo(uc, g, "edtUCComplemento", "Complemento:", 1, 0, m_camposEnderecos);
    campoTitulo(uc, g, "edtUCNomBairro", "Bairro:", 1, 2, m_camposEnderecos);
    campoTitulo(uc, g, "edtUCNomCidade", "Cidade:", 2, 0, m_camposEnderecos);
    campoTitulo(uc, g, "edtUCEstadoCidade", "UF:", 2, 2, m_camposEnderecos);
    campoTitulo(uc, g, "edtUCCEP", "CEP:", 3, 0, m_camposEnderecos);
    v->addWidget(uc);
    auto* ee = new QGroupBox(tx("Endereço de Entrega"), w);
    g = new QGridLayout(ee);
    campoTitulo(ee, g, "edtEENomRua", "Rua:", 0, 0, m_camposEnderecos);
    campoTitulo(ee, g, "edtEENrRua", "Número:", 0, 2, m_camposEnderecos);
    campoTitulo(ee, g, "edtEEComplemento", "Complemento:", 1, 0, m_camposEnderecos);
    campoTitulo(ee, g, "edtEENomBairro", "Bairro:", 1, 2, m_camposEnderecos);
    campoTitulo(ee, g, "edtEENomCidade", "Cidade:", 2, 0, m_camposEnderecos);
    campoTitulo(ee, g, "edtEEEstado", "UF:", 2, 2, m_camposEnderecos);
    campoTitulo(ee, g, "edtEECEP", "CEP:", 3, 0, m_camposEnderecos);
    campoTitulo(ee, g, "edtEEFone1", "Fone 1:", 4, 0, m_camposEnderecos);
    campoTitulo(ee, g, "edtEEFone2", "Fone 2:", 4, 2, m_camposEnderecos);
    v->addWidget(ee);
    v->addStretch(1);
    return w;
}

bool AbaTitulos::carrega(const QString& pasta)
{
    if (m_editando) encerraEdicao();
    m_pasta = pasta;
    db::Database db = m_tela.pastas().database();
    m_titulos = pasta.isEmpty() ? std::vector<TituloCobranca>() : LeTitulosPasta(db, pasta);
    if (!grdTitulos) return true;
    {
        m_mostrando = true;
        const QSignalBlocker b(grdTitulos);
        grdTitulos->setRowCount(int(m_titulos.size()));
        for (int i = 0; i < int(m_titulos.size()); ++i) {
            const TituloCobranca& t = m_titulos[size_t(i)];
            const QStringList celulas{t.nrFatura, valorTexto(t.valNf), valorTexto(t.vlAtu), dataTexto(t.dtVctoTitulo)};
            for (int c = 0; c < celulas.size(); ++c) {
                auto* item = new QTableWidgetItem(celulas[c]);
                if (c == 1 || c == 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                grdTitulos->setItem(i, c, item);
            }
        }
        m_mostrando = false;
    }
    const int linha = m_titulos.empty() ? -1 : std::clamp(m_atual, 0, int(m_titulos.size()) - 1);
    if (linha >= 0) {
        const QSignalBlocker b(grdTitulos);
        grdTitulos->setCurrentCell(linha, 0);
    }
    mostraTitulo(linha);
    return true;
}

void AbaTitulos::mostraTitulo(int linha)
{
    if (m_editando) return;
    m_atual = linha >= 0 && linha < int(m_titulos.size()) ? linha : -1;
    const TituloCobranca vazio;
    const TituloCobranca& t = m_atual >= 0 ? m_titulos[size_t(m_atual)] : vazio;
    const QHash<QString, QString> valores{
        {tx("edtNrFatura"), t.nrFatura},
        {tx("edtOrigemFatura"), t.origemFatura},
        {tx("edtNrUC"), m_atual >= 0 ? QString::number(t.nrUC) : QString()},
        {tx("edtDtVctoTitulo"), dataTexto(t.dtVctoTitulo)},
        {tx("edtDatRef"), t.datRef.isValid() ? t.datRef.toString(QStringLiteral("MM/yyyy")) : QString()},
        {tx("edtDataImportacao"), dataTexto(t.dataImportacao)},
        {tx("edtValNf"), valorTexto(t.valNf)},
        {tx("edtVlAtu"), valorTexto(t.vlAtu)},
        {tx("edtCalcSituacao"), m_atual >= 0 ? SituacaoTitulo(t.situaCartao) : QString()},
        {tx("edtRegional"), t.regional},
        {tx("edtDescRegional"), t.descRegional},
    };
    for (QLineEdit* e : std::as_const(m_camposFatura)) e->setText(valores.value(e->objectName()));

    cbxAjuizamento->setCurrentIndex(IndiceCodigo(CodigosAjuizamento(), t.ajuizamento));
    cbxSituacaoAjuizamento->setCurrentIndex(IndiceCodigo(CodigosSituacaoAjuizamento(), t.situacaoAjuizamento));
    edtSituacaoAjuizamento->setText(t.situacaoAjuizamento);
    aplicaPaineis();
    aplicaRetorno(inteiroTexto(t.tipoBaixa));
    edtDatTipoBaixa->setText(dataTexto(t.datTipoBaixa));
    pnlRetorno->findChild<QLineEdit*>(tx("edtDatComplemento"))->setText(dataTexto(t.datComplemento));
    pnlRetorno->findChild<QLineEdit*>(tx("edtValRecebido"))->setText(valorTexto(t.valRecebido));
    pnlRetorno->findChild<QLineEdit*>(tx("edtValRemun"))->setText(valorTexto(t.valRemun));
    // The stored reason of a cancelled collection is shown with its item.
    edtMotivo->setText(t.motiCancArrec);
    cbxMotivo->setCurrentIndex(IndiceCodigo(CodigosMotivoCancelamento(), t.motiCancArrec));
    mostraEnderecos(t);
}

void AbaTitulos::mostraEnderecos(const TituloCobranca& t)
{
    for (QLineEdit* e : std::as_const(m_camposEnderecos)) e->clear();
    db::Database db = m_tela.pastas().database();
    const auto poe = [this](const char* nome, const QString& valor) {
        for (QLineEdit* e : std::as_const(m_camposEnderecos))
            if (e->objectName() == tx(nome)) e->setText(valor);
    };
    if (t.codigoUC) {
        if (const auto uc = LeUnidadeConsumidora(db, *t.codigoUC)) {
            poe("edtUCNomRua", uc->nomRua);
            poe("edtUCNumRua", uc->numRua);
            poe("edtUCComplemento", uc->complemento);
            poe("edtUCNomBairro", uc->nomBairro);
            poe("edtUCNomCidade", uc->nomCidade);
            poe("edtUCEstadoCidade", uc->estadoCidade);
            poe("edtUCCEP", uc->cep);
        }
    }
    if (t.codigoEnderecoEntrega) {
        if (const auto ee = LeEnderecoEntrega(db, *t.codigoEnderecoEntrega)) {
            poe("edtEENomRua", ee->nomRua);
            poe("edtEENrRua", ee->nrRua);
            poe("edtEEComplemento", ee->complemento);
            poe("edtEENomBairro", ee->nomBairro);
            poe("edtEENomCidade", ee->nomCidade);
            poe("edtEEEstado", ee->estado);
            poe("edtEECEP", ee->cep);
            poe("edtEEFone1", ee->fone1);
            poe("edtEEFone2", ee->fone2);
        }
    }
}

void AbaTitulos::aplicaPaineis()
{
    // The return panel for administrative collection, the outcome for a
    // title sent to court; neither without a decision.
    pnlRetorno->setVisible(cbxAjuizamento->currentIndex() == 0);
    pnlAjuizado->setVisible(cbxAjuizamento->currentIndex() == 1);
}

void AbaTitulos::aplicaRetorno(const QString& codigo)
{
    edtTipoBaixa->setText(codigo);
    bool ok = false;
    const int n = codigo.toInt(&ok);
    const ExibicaoRetorno e = ExibeRetorno(ok ? std::optional<int>(n) : std::nullopt);
    cbxTipoBaixa->setCurrentIndex(e.indice);
    lblDatTipoBaixa->setText(e.rotuloData);
    lblDatTipoBaixa->setVisible(e.mostraData);
    edtDatTipoBaixa->setVisible(e.mostraData);
    for (QWidget* w : std::as_const(m_arrecadacao)) w->setVisible(e.mostraArrecadacao);
    for (QWidget* w : std::as_const(m_motivo)) w->setVisible(e.mostraMotivo);
}

void AbaTitulos::iniciaEdicao()
{
    if (m_atual < 0 || m_editando) return;
    m_editando = true;
    grdTitulos->setEnabled(false);
    btnGravar->setEnabled(true);
    btnCancelar->setEnabled(true);
}

void AbaTitulos::encerraEdicao()
{
    m_editando = false;
    grdTitulos->setEnabled(true);
    btnGravar->setEnabled(false);
    btnCancelar->setEnabled(false);
}

void AbaTitulos::btnLimpaSituacaoClick()
{
    iniciaEdicao();
    cbxSituacaoAjuizamento->setCurrentIndex(-1);
    edtSituacaoAjuizamento->clear();
}

void AbaTitulos::btnCancelarClick()
{
    if (!m_editando) return;
    encerraEdicao();
    mostraTitulo(m_atual);
}

void AbaTitulos::btnGravarClick()
{
    if (!m_editando || m_atual < 0) return;
    const TituloCobranca& t = m_titulos[size_t(m_atual)];
    const QString ajuizamento = CodigosAjuizamento().value(cbxAjuizamento->currentIndex());
    const QString situacao = CodigosSituacaoAjuizamento().value(cbxSituacaoAjuizamento->currentIndex());
    db::Database db = m_tela.pastas().database();
    GravaDecisaoTitulo(db, t.codigo, ajuizamento, situacao);
    encerraEdicao();
    carrega(m_pasta);
}

} // namespace lavrix::case_intake
