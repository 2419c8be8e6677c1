/*
 * Lets the user pick one digital certificate from a list and hands it back, or nothing when the
 * dialog is cancelled. The dialog works on its own copy of the list, and a grid row number is also
 * the index in that copy; filling, adding and choosing all rely on this. A file added here goes
 * through the certificate store first, then into the list, and the whole grid is filled again. The
 * choice is set just before the dialog is accepted, so it stays empty on any other way out.
 */
#include "nfse_transmission/screens/tfrmselecaocertificado.h"

#include "core/routines/cpfcnpj.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "registries/screens/tform_und.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::nfse_transmission {

TfrmSelecaoCertificado::TfrmSelecaoCertificado(const QList<CertificadoDigital>& certificados, const QString& instrucao,
                                               QWidget* parent)
    : QDialog(parent), m_certificados(certificados)
{
    setObjectName(QStringLiteral("TfrmSelecaoCertificado"));
    resize(720, 320);
    auto* l = new QVBoxLayout(this);
    lblInstrucao = new QLabel(instrucao, this);
    lblInstrucao->setObjectName(QStringLiteral("lblInstrucao"));
    l->addWidget(lblInstrucao);
    grdCertificados = new QTableWidget(0, 4, this);
    grdCertificados->setObjectName(QStringLiteral("grdCertificados"));
    grdCertificados->setHorizontalHeaderLabels(
        {QStringLiteral("Número de série"), QStringLiteral("CNPJ"), QStringLiteral("Validade"), QStringLiteral("Arquivo")});
    grdCertificados->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCertificados->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCertificados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCertificados->horizontalHeader()->setStretchLastSection(true);
    grdCertificados->verticalHeader()->hide();
    l->addWidget(grdCertificados, 1);
    auto* botoes = new QHBoxLayout;
    btnAdicionar = ui_common::botao(this, "btnAdicionar", QStringLiteral("Adicionar arquivo..."));
    btnOk = ui_common::botao(this, "btnOk", QStringLiteral("OK"));
    btnCancelar = ui_common::botao(this, "btnCancelar", QStringLiteral("Cancelar"));
    botoes->addWidget(btnAdicionar);
    botoes->addStretch(1);
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    l->addLayout(botoes);
    btnOk->setDefault(true);

    ui::conecta(btnAdicionar, &QPushButton::clicked, this, [this] { btnAdicionarClick(); });
    ui::conecta(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    ui::conecta(btnCancelar, &QPushButton::clicked, this, [this] { reject(); });
    ui::conecta(grdCertificados, &QTableWidget::cellDoubleClicked, this, [this] { btnOkClick(); });
    // Filling needs the grid to exist and also sets the window title, so a caller that wants its
    // own title sets it after construction. The first row is then selected so that OK or Enter
    // works at once; an empty list has no row to select.
    preenche();
    if (!m_certificados.isEmpty()) grdCertificados->selectRow(0);
}

void TfrmSelecaoCertificado::preenche()
{
    setWindowTitle(TituloSelecaoCertificado(m_certificados.size()));
    // The grid is sized to the list and each cell gets a new item; the table owns its items and
    // deletes the one it replaces, so refilling leaks nothing. Row i must stay certificate i, so
    // turning on sorting in the grid would break the lookup in btnOkClick.
    grdCertificados->setRowCount(int(m_certificados.size()));
    for (int i = 0; i < m_certificados.size(); ++i) {
        const CertificadoDigital& c = m_certificados[i];
        const QStringList colunas{c.numeroSerie, c.cnpj.isEmpty() ? QString() : core::FormataCPFCNPJ(c.cnpj),
                                  c.vencimento.toString(QStringLiteral("dd/MM/yyyy")), QFileInfo(c.arquivo).fileName()};
        for (int j = 0; j < colunas.size(); ++j) {
            auto* item = new QTableWidgetItem(colunas[j]);
            // The last column shows just the file name; the tooltip carries the full path, which
            // tells apart equal names in different folders.
            item->setToolTip(c.arquivo);
            grdCertificados->setItem(i, j, item);
        }
    }
    grdCertificados->resizeColumnsToContents();
}

void TfrmSelecaoCertificado::btnAdicionarClick()
{
    const std::optional<registries::CertificadoEscolhido> e = registries::EscolheCertificadoA1();
    if (!e) return;
    QString erro;
    // The certificate is kept as soon as it is added, before OK is pressed, so Cancelar does not
    // undo it. On failure the text in erro is shown and the list stays as it was.
    const std::optional<CertificadoDigital> c = GuardaCertificadoLocal(e->arquivo, e->senha, &erro);
    if (!c) {
        ui::warning(erro);
        return;
    }
    // The file path identifies an entry. With three certificates, a new path leaves linha at -1,
    // is appended and gets row 3; a path already at row 1 replaces that entry, so the list gains
    // no duplicate.
    int linha = -1;
    for (int i = 0; i < m_certificados.size(); ++i)
        if (m_certificados[i].arquivo == c->arquivo) linha = i;
    if (linha < 0) {
        m_certificados.append(*c);
        linha = int(m_certificados.size()) - 1;
    } else {
        m_certificados[linha] = *c;
    }
    preenche();
    grdCertificados->selectRow(linha);
}

void TfrmSelecaoCertificado::btnOkClick()
{
    const int linha = grdCertificados->currentRow();
    // The current row can outlive the selection, so both are checked. Without a chosen row the
    // click does nothing and the dialog stays open.
    if (linha < 0 || linha >= m_certificados.size() || grdCertificados->selectedItems().isEmpty()) return;
    m_escolhido = m_certificados[linha];
    accept();
}

std::optional<CertificadoDigital> SeletorCertificadoJanela::seleciona(const QList<CertificadoDigital>& certificados,
                                                                      const QString& titulo, const QString& instrucao)
{
    TfrmSelecaoCertificado dialogo(certificados, instrucao, QApplication::activeWindow());
    // Replaces the title the constructor derived from the list. Adding a file later runs preenche
    // again, which brings the derived title back.
    dialogo.setWindowTitle(titulo);
    if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
    return dialogo.escolhido();
}

} // namespace lavrix::nfse_transmission
