/*
 * Lets the user collect invoice numbers from a grid into a list and saves them as an RPS batch in
 * an XML file. inicia has to run first, as it fills the grid and stores the resend flag and the
 * refresh callback. PopulaLista then copies numbers from the grid to lstNota, and Button1Click
 * builds the batch from that list alone, whatever is selected in the grid. After saving, the batch
 * is either sent to the web service or passed to the protocol dialog, then the callback runs and
 * the dialog closes.
 */
#include "nfse_transmission/screens/tform_nfe.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "invoices/data/legendasnotaf.h"
#include "nfse_transmission/data/loterps.h"
#include "nfse_transmission/rules/geracaoloterps.h"
#include "nfse_transmission/screens/tfrmprotocolo.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/cadastro/botoesregistro.h"
#include "shell/main/instalacao.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/regrastela.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::nfse_transmission {

namespace tformnfedetail {


QCheckBox* caixaNfe(QWidget* pai, const char* nome, const QString& texto, bool marcada)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    c->setChecked(marcada);
    return c;
}

} // namespace tformnfedetail

Tform_nfe::Tform_nfe(QWidget* parent) : QDialog(parent)
{
    using namespace tformnfedetail;
    setObjectName(QStringLiteral("form_nfe"));
    setWindowTitle(QStringLiteral("NFS-e"));
    // close() also deletes the dialog, so it must be created with new and no pointer to it may be
    // used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    resize(860, 520);

    auto* l = new QVBoxLayout(this);
    auto* centro = new QHBoxLayout;
    // The column order is relied on elsewhere: PopulaLista reads the number from column 0, and
    // inicia fills the cells by position and right-aligns column 3.
    dbgNota = new QTableWidget(0, 5, this);
    dbgNota->setObjectName(QStringLiteral("dbgNota"));
    dbgNota->setHorizontalHeaderLabels(
        {QStringLiteral("Numero"), QStringLiteral("Data"), QStringLiteral("Nome"), QStringLiteral("Valor"), QStringLiteral("Status")});
    dbgNota->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgNota->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dbgNota->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgNota->verticalHeader()->hide();
    dbgNota->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    centro->addWidget(dbgNota, 3);
    auto* setas = new QVBoxLayout;
    SpeedButton3 = ui_common::botao(this, "SpeedButton3", QStringLiteral(">>"));
    SpeedButton1 = ui_common::botao(this, "SpeedButton1", QStringLiteral(">"));
    SpeedButton2 = ui_common::botao(this, "SpeedButton2", QStringLiteral("<"));
    SpeedButton4 = ui_common::botao(this, "SpeedButton4", QStringLiteral("<<"));
    setas->addStretch(1);
    for (QPushButton* b : {SpeedButton3, SpeedButton1, SpeedButton2, SpeedButton4}) setas->addWidget(b);
    setas->addStretch(1);
    centro->addLayout(setas);
    lstNota = new QListWidget(this);
    lstNota->setObjectName(QStringLiteral("lstNota"));
    lstNota->setSelectionMode(QAbstractItemView::ExtendedSelection);
    centro->addWidget(lstNota, 1);
    l->addLayout(centro, 1);

    auto* opcoes = new QHBoxLayout;
    auto* caixas = new QVBoxLayout;
    chbRemove = caixaNfe(this, "chbRemove", QStringLiteral("Remover acentuação dos campos texto (Recomendado)"), true);
    chbMail = caixaNfe(this, "chbMail", QStringLiteral("Incluir o e-mail e telefone dos clientes no arquivo (Recomendado)"), false);
    chbWebService = caixaNfe(this, "chbWebService", QStringLiteral("Enviar via Web Service"), false);
    for (QCheckBox* c : {chbRemove, chbMail, chbWebService}) caixas->addWidget(c);
    opcoes->addLayout(caixas, 1);
    RAdOp = new QGroupBox(QStringLiteral("Operação"), this);
    RAdOp->setObjectName(QStringLiteral("RAdOp"));
    auto* lop = new QVBoxLayout(RAdOp);
    auto* rps = new QRadioButton(QStringLiteral("RPS"), RAdOp);
    rps->setObjectName(QStringLiteral("RAdOpRPS"));
    rps->setChecked(true);
    auto* nfe = new QRadioButton(QStringLiteral("NF-e"), RAdOp);
    nfe->setObjectName(QStringLiteral("RAdOpNFe"));
    lop->addWidget(rps);
    lop->addWidget(nfe);
    opcoes->addWidget(RAdOp);
    l->addLayout(opcoes);

    auto* botoes = new QHBoxLayout;
    Button1 = ui_common::botao(this, "Button1", QStringLiteral("Gerar arquivo"));
    BtOk = ui_common::botao(this, "BtOk", QStringLiteral("&OK"));
    botoes->addStretch(1);
    botoes->addWidget(Button1);
    botoes->addWidget(BtOk);
    l->addLayout(botoes);

    ui::conecta(SpeedButton3, &QPushButton::clicked, this, [this] {
        // Clearing first rebuilds the list in grid order. Without it, numbers added earlier would
        // stay at the top.
        lstNota->clear();
        PopulaLista(true);
    });
    ui::conecta(SpeedButton1, &QPushButton::clicked, this, [this] { PopulaLista(false); });
    // Deleting a QListWidgetItem also takes it out of its list. selectedItems returns a separate
    // list of pointers, so the deletion does not disturb the walk.
    ui::conecta(SpeedButton2, &QPushButton::clicked, this, [this] { qDeleteAll(lstNota->selectedItems()); });
    ui::conecta(SpeedButton4, &QPushButton::clicked, this, [this] { lstNota->clear(); });
    ui::conecta(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    ui::conecta(BtOk, &QPushButton::clicked, this, [this] { close(); });
    ui_common::AplicaRegrasTela(this);
    ui_common::DesabilitaMinimizar(this);
}

// A non-empty loteReenvio marks the run as a resend. The callback may be empty; it is called after
// a batch has been saved and handed on, not when the user cancels or an error occurs.
void Tform_nfe::inicia(const QString& loteReenvio, const QStringList& notas, std::function<void()> atualizaRegistro)
{
    Reenvio = !loteReenvio.isEmpty();
    LoteAnterior = loteReenvio;
    m_notas = notas;
    m_atualizaRegistro = std::move(atualizaRegistro);
    db::Database db = core::database();
    const QList<NotaGradeLote> linhas = NotasDaGrade(db, notas);
    const QString perfil = core::datamGer().instalacao();
    dbgNota->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const NotaGradeLote& n = linhas[i];
        // The values must follow the header order. A null status gives an empty cell instead of
        // being converted to a number and given a caption.
        const QStringList colunas{n.numero, n.data.toString(QStringLiteral("dd/MM/yyyy")), n.nome, n.valor.toBr(2),
                                  n.status.isNull() ? QString() : invoices::LegendaStatus(n.status.toInt(), perfil)};
        for (int j = 0; j < colunas.size(); ++j) {
            auto* item = new QTableWidgetItem(colunas[j]);
            if (j == 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            dbgNota->setItem(i, j, item);
        }
    }
    dbgNota->resizeColumnsToContents();
}

// Adds either every grid row or just the selected ones, and keeps each number once in the list.
void Tform_nfe::PopulaLista(bool todas)
{
    QList<int> linhas;
    if (todas) {
        for (int i = 0; i < dbgNota->rowCount(); ++i) linhas << i;
    } else {
        for (const QModelIndex& i : dbgNota->selectionModel()->selectedRows()) linhas << i.row();
        // selectedRows does not promise grid order. Rows clicked as 5 and then 1 are added as 1,
        // 5.
        std::sort(linhas.begin(), linhas.end());
    }
    const QStringList atuais = notasDaLista();
    QStringList novas;
    for (int linha : linhas) {
        const QString numero = dbgNota->item(linha, 0)->text();
        // Checks both the list and the numbers gathered in this call, as the grid itself may
        // repeat one. With 12 in the list and 12 and 15 selected, only 15 is added.
        if (!atuais.contains(numero) && !novas.contains(numero)) novas << numero;
    }
    lstNota->addItems(novas);
}

// Returns the numbers in list order, which is also the order in which they go into the batch
// request.
QStringList Tform_nfe::notasDaLista() const
{
    QStringList r;
    for (int i = 0; i < lstNota->count(); ++i) r << lstNota->item(i)->text();
    return r;
}

void Tform_nfe::Button1Click()
{
    db::Database db = core::database();
    // The fields are filled by position, so their order must match the declaration of
    // PedidoLoteRps; the two check boxes side by side would swap without an error.
    const PedidoLoteRps pedido{notasDaLista(), Reenvio, chbRemove->isChecked(), chbMail->isChecked(),
                               shell::programa().perfil.CNPJ};
    // Generated before the file dialog opens, because the suggested name contains the batch
    // number: 7 gives "LOTE 7.XML".
    const std::optional<LoteRpsAssinado> lote = GeraLoteRps(db, pedido);
    // Without a batch there is nothing to save; the dialog stays open with its list intact.
    if (!lote) return;
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString arquivo =
        ui::prompts().saveFile(QStringLiteral("Arquivo de Lote"),
                               QDir(pasta).filePath(QStringLiteral("LOTE %1.XML").arg(lote->numeroLote)),
                               QStringLiteral("Arquivos XML (*.xml);;Todos os arquivos (*.*)"));
    // An empty name means the user cancelled. The dialog stays open and the callback is not
    // called.
    if (arquivo.isEmpty()) return;
    try {
        QFile f(arquivo);
        // The tests run in order and stop at the first failure. The flush matters because write
        // may only fill a buffer, and a full disk could otherwise go unnoticed until after the
        // success message.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(lote->xml.toUtf8()) < 0 || !f.flush())
            throw std::runtime_error("escrita");
        f.close();
        // The file is already on disk in both cases. Sending uses the XML in memory and skips the
        // success message and the protocol dialog.
        if (chbWebService->isChecked()) {
            EnviaLoteRpsWS(lote->xml);
        } else {
            ui::information(QStringLiteral("Arquivo gerado com sucesso."));
            // instancia returns a shared dialog, so its notes and batch number are set before each
            // exec. exec blocks, and the refresh below waits until the user has closed it.
            TfrmProtocolo& protocolo = TfrmProtocolo::instancia();
            protocolo.ListaNotas = lote->notas;
            protocolo.NumeroLote = lote->numeroLote;
            protocolo.exec();
        }
        if (m_atualizaRegistro) m_atualizaRegistro();
    } catch (const std::exception&) {
        // Reached for a failed write and for any std::exception thrown while sending, showing the
        // protocol or refreshing. Returning here keeps the dialog open for another try.
        ui::information(QStringLiteral("Erro ao gerar o arquivo. Tente novamente."));
        return;
    }
    // Only the successful path gets here. Qt defers the deletion requested by WA_DeleteOnClose, so
    // this handler can still return normally.
    close();
}

} // namespace lavrix::nfse_transmission
