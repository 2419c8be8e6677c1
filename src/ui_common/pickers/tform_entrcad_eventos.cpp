// The universal picker's handlers: OK and what it hands back, the search
// boxes and buttons, the status box, the timer, the grid's double click and
// Enter, and the check of a typed code against a list's first row.
#include "ui_common/pickers/tform_entrcad.h"

#include "core/datamodule/tdatam_ger.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/prompt.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/pickers/resultadoseletor.h"
#include "ui_common/regrastela.h"
#include "ui_common/search/pesquisas.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace lavrix::ui_common {

// --- handlers ---

bool TForm_entrcad::colheResultado()
{
    const QString chave = colunaChave();
    db::RecordSet* rs = fonte();
    CodigoSelecionado.clear();
    CodigoNomeSelecionado.clear();
    if (!SelecaoMultipla) {
        const int linha = linhaAtual();
        if (!rs->isActive() || rs->recordCount() == 0 || linha < 0) return true;
        const QVariant v = valorLinha(linha, chave);
        CodigoSelecionado = v.toString();
        if (v.typeId() == QMetaType::QString) CodigoSelecionado = CodigoSelecionado.trimmed();
        const bool temNome = rs->findField(QStringLiteral("Nome")) != nullptr;
        CodigoNomeSelecionado = JuntaCodigoNome(CodigoSelecionado,
                                                temNome ? QVariant(valorLinha(linha, QStringLiteral("Nome")).toString())
                                                        : QVariant());
        return true;
    }
    CodigoSelecionado = JuntaChaves(chavesMarcadas());
    CodigoNomeSelecionado = CodigoSelecionado;
    CodigosMarcados.clear();
    return !CodigoSelecionado.isEmpty();
}

void TForm_entrcad::BitBtn1Click()
{
    if (SelecaoMultipla) {
        bool algum = false;
        for (const QModelIndex& r : cxGridEntrada->gridModel()->recordIndexes())
            if (marcada(r.row())) {
                algum = true;
                break;
            }
        if (!algum && CodigosMarcados.isEmpty() && linhaAtual() >= 0) InverteMarcacao(false, true);
        if (!CodigosMarcados.isEmpty()) {
            // Marks made under earlier, narrower searches join the result.
            {
                QSignalBlocker b1(Edit1), b2(Edit2);
                LimpaCamposPesquisa();
                edt_consulta_livre->clear();
            }
            cmbUnidade->setCurrentIndex(-1);
            cmbSetor->setCurrentIndex(-1);
            Cbx_Status->setCurrentIndex(2);
            SpeedButton9Click();
        }
    }
    if (!colheResultado()) {
        ui::warning(QStringLiteral("Nenhum registro foi selecionado no campo Check !"));
        return;
    }
    accept();
}

void TForm_entrcad::SpeedButton9Click()
{
    const QModelIndex atual = cxGridEntrada->currentIndex();
    const int linha = atual.isValid() ? atual.row() : -1;
    if (SelecaoMultipla) lembraMarcados();
    Timer->stop();
    if (fonte() == qryUnidade) {
        const ConsultaEntrada c = MontaConsultaUnidade(caixas());
        m_consulta = c;
        ModoAtual = 18;
        AbreConsultaEntrada(*qryUnidade, core::database(), c);
    } else if (ModoAtual == 22) {
        monta(22, Estado.ClienteProduto);
    } else if (ModoAtual == 55) {
        monta(55, {}, Edit1->text());
    } else if (ModoAtual == 38) {
        monta(38, Edit1->text(), Edit4->text());
    } else if (m_listaPropria) {
        const ConsultaEntrada propria = m_consulta;
        abreLista(ModoAtual, propria.sql, propria.params, propria.colunaChave, true);
        m_consulta.colunas = propria.colunas;
    } else {
        monta(ModoAtual);
    }
    if (SelecaoMultipla && !CodigosMarcados.isEmpty()) {
        RemarcaForcada = true;
        MarcaCodigos(CodigosMarcados.join(QLatin1Char(',')));
        if (linha >= 0 && linha < cxGridEntrada->gridModel()->rowCount())
            cxGridEntrada->setCurrent(cxGridEntrada->gridModel()->index(linha, 0));
    }
}

void TForm_entrcad::Edit1Change()
{
    if (!isVisible()) return;
    QString texto = Edit1->text();
    if (SelecaoMultipla || !varianteSeletor(core::datamGer().instalacao()).posicionaAoDigitar) return;
    Grid* g = cxGridEntrada;
    if (!fonte()->isActive() || g->columnCount() <= 1 || texto.isEmpty()) return;
    int coluna = g->currentIndex().isValid() ? g->currentIndex().column() : g->gridModel()->sortColumn();
    if (coluna < 0) coluna = 0;
    const QString campo = g->column(coluna).field;
    if (campo.compare(QLatin1String("Descricao"), Qt::CaseInsensitive) != 0) {
        bool temDigito = false;
        for (QChar c : texto) temDigito = temDigito || c.isDigit();
        if (!temDigito) texto = QStringLiteral("0");
    }
    const QString procurado = db::fold(texto);
    GridModel* gm = g->gridModel();
    // The pages read first, then, if need be, the whole list.
    for (bool tudo = false;; tudo = true) {
        for (int r = 0; r < gm->rowCount(); ++r) {
            const QModelIndex i = gm->index(r, coluna);
            if (db::fold(i.data(Qt::DisplayRole).toString()).startsWith(procurado)) {
                g->setCurrent(i);
                return;
            }
        }
        if (tudo || !gm->canFetchMoreRecords()) return;
        gm->fetchAll();
    }
}

void TForm_entrcad::Edit2Change()
{
    if (!isVisible()) return;
    if (ModoAtual == 11) {
        SpeedButton9Click();
        return;
    }
    const QString texto = Edit2->text();
    if (texto.isEmpty() || texto == QLatin1String("0")) return;
    // Positions the list like the code box, with the name box's text.
    const QString codigo = Edit1->text();
    QSignalBlocker b(Edit1);
    Edit1->setText(texto);
    Edit1Change();
    Edit1->setText(codigo);
}

void TForm_entrcad::btn_LimparProcurarPorClick() { Edit1->clear(); }

void TForm_entrcad::btn_LimparCamposNomeRazaoClick()
{
    if (Edit2->text().isEmpty() && Edit3->text().isEmpty() && Edit4->text().isEmpty()) return;
    Edit2->clear();
    Edit3->clear();
    Edit4->clear();
}

void TForm_entrcad::btnUnidadeClick() { cmbUnidade->setCurrentIndex(-1); }

void TForm_entrcad::btnSetorClick() { cmbSetor->setCurrentIndex(-1); }

void TForm_entrcad::montaCondicaoStatusPasta()
{
    const QString s = Cbx_Status->currentText();
    if (s == QLatin1String("Ativo"))
        Estado.CondicaoStatusPasta = db::SqlCondition(QStringLiteral("COALESCE(Pastas.Status, '') <> ?"), {QStringLiteral("Inativa")});
    else if (s == QLatin1String("Inativo"))
        Estado.CondicaoStatusPasta = db::SqlCondition::equals(QStringLiteral("Pastas.Status"), QStringLiteral("Inativa"));
    else
        Estado.CondicaoStatusPasta = db::SqlCondition();
}

void TForm_entrcad::Cbx_StatusClick()
{
    if (!m_filtroStatusPasta || ModoAtual != 3) return;
    montaCondicaoStatusPasta();
    monta(3, Estado.ClienteFiltroPasta);
}

void TForm_entrcad::TimerTimer()
{
    if (ModoAtual != 11) return;
    m_timerCor = !m_timerCor;
    Edit2->setStyleSheet(m_timerCor ? QStringLiteral("QLineEdit { background-color: palette(tooltip-base); }") : QString());
}

void TForm_entrcad::cxGridEntradaDBTableViewDblClick()
{
    if (SelecaoMultipla) {
        const int linha = linhaAtual();
        if (linha >= 0 && !marcada(linha)) InverteMarcacao(false, true);
        BitBtn1->setEnabled(true);
        BitBtn1Click();
        return;
    }
    colheResultado();
    accept();
}

void TForm_entrcad::cxGridEntradaDBTableViewKeyDown()
{
    if (SelecaoMultipla && linhaAtual() >= 0) InverteMarcacao(false, true);
    BitBtn1->setEnabled(true);
    BitBtn1Click();
}

QString TForm_entrcad::validaPrimeiraLinha(int modo, const QString& codigo,
                                           const std::function<QString(db::RecordSet&)>& achado)
{
    PedidoEntrada p;
    p.Modo = modo;
    p.Valor1 = codigo;
    CaixasEntrada vazias;
    EstadoEntrada estado;
    db::Database db = core::database();
    const ConsultaEntrada c = MontaConsultaEntrada(db, p, vazias, estado, contextoEntrada());
    db::RecordSet rs;
    rs.setReadOnly(true);
    rs.setDatabase(db);
    AbreConsultaEntrada(rs, db, c);
    if (rs.isActive()) rs.first();
    return achado(rs);
}

} // namespace lavrix::ui_common
