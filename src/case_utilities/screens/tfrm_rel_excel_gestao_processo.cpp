#include "case_utilities/screens/tfrm_rel_excel_gestao_processo.h"

#include "core/routines/datas.h"
#include "core/session.h"
#include "platform/spreadsheet/xlsxwriter.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/decoracao.h"
#include "ui_common/reports/planilhausuario.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QThread>
#include <QVBoxLayout>

namespace lavrix::case_utilities {

namespace {

QString gtS(const char* t) { return QString::fromUtf8(t); }

template <class T>
T* nomeGestao(T* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QDate dataGestao(const QString& texto)
{
    const std::optional<QDateTime> d = core::TextoParaDataHora(texto);
    return d ? d->date() : QDate();
}

} // namespace

TFrm_Rel_Excel_Gestao_Processo::TFrm_Rel_Excel_Gestao_Processo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Rel_Excel_Gestao_Processo"));
    setWindowTitle(gtS("Gestão de Processos"));
    auto* raiz = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(gtS("Filtro :"), this), 0, 0);
    Cb_FiltroData = nomeGestao(new QComboBox(this), "Cb_FiltroData");
    Cb_FiltroData->addItems({gtS("Data de Entrada"), gtS("Data de Encerramento"), gtS("Data da Distribuição"),
                             gtS("Data da Reclamação do Cliente")});
    Cb_FiltroData->setCurrentIndex(0);
    g->addWidget(Cb_FiltroData, 0, 1, 1, 3);
    g->addWidget(new QLabel(gtS("De :"), this), 1, 0);
    Msk_DataI = nomeGestao(new QLineEdit(this), "Msk_DataI");
    g->addWidget(Msk_DataI, 1, 1);
    g->addWidget(new QLabel(gtS("Até :"), this), 1, 2);
    Msk_DataF = nomeGestao(new QLineEdit(this), "Msk_DataF");
    g->addWidget(Msk_DataF, 1, 3);
    for (QLineEdit* e : {Msk_DataI, Msk_DataF}) ui_common::AplicaMascara(e, ui_common::MascaraData, false);
    raiz->addLayout(g);
    auto* b = new QHBoxLayout;
    Chq_Export_Excel = nomeGestao(new QCheckBox(gtS("Exportar direto para o Excel"), this), "Chq_Export_Excel");
    Chq_Export_Excel->setChecked(true);
    Btn_Visualizar = nomeGestao(new QPushButton(gtS("Visualizar"), this), "Btn_Visualizar");
    b->addWidget(Chq_Export_Excel);
    b->addStretch(1);
    b->addWidget(Btn_Visualizar);
    raiz->addLayout(b);
    Gauge = nomeGestao(new QProgressBar(this), "Gauge");
    Gauge->setVisible(false);
    raiz->addWidget(Gauge);
    auto* barra = nomeGestao(new QWidget(this), "StatusBar1");
    auto* sb = new QHBoxLayout(barra);
    sb->setContentsMargins(2, 0, 2, 0);
    StatusBar1Panel0 = nomeGestao(new QLabel(barra), "StatusBar1Panel0");
    StatusBar1Panel1 = nomeGestao(new QLabel(barra), "StatusBar1Panel1");
    StatusBar1Panel0->setFrameShape(QFrame::StyledPanel);
    StatusBar1Panel1->setFrameShape(QFrame::StyledPanel);
    sb->addWidget(StatusBar1Panel0);
    sb->addWidget(StatusBar1Panel1, 1);
    raiz->addWidget(barra);
    ui::conecta(Btn_Visualizar, &QPushButton::clicked, this, [this] { Btn_VisualizarClick(); });
    setMinimumWidth(460);
    setAttribute(Qt::WA_DeleteOnClose);
    ui_common::DesabilitaMinimizar(this);
}

TFrm_Rel_Excel_Gestao_Processo::~TFrm_Rel_Excel_Gestao_Processo()
{
    // Freed while writing: the worker stops between rows; its queued calls die with the window.
    m_abortar.store(true);
    if (m_worker) m_worker->wait();
}

void TFrm_Rel_Excel_Gestao_Processo::status(const QString& texto) { StatusBar1Panel1->setText(texto); }

bool TFrm_Rel_Excel_Gestao_Processo::gerandoPlanilha() const { return m_worker && !m_worker->isFinished(); }

void TFrm_Rel_Excel_Gestao_Processo::aguardaPlanilha()
{
    if (!m_worker) return;
    m_worker->wait();
    // The worker's last calls to the window are queued: deliver them (only them).
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void TFrm_Rel_Excel_Gestao_Processo::Btn_VisualizarClick()
{
    if (gerandoPlanilha()) return;
    if (const QString recusa = RecusaPeriodoGestao(Msk_DataI->text(), Msk_DataF->text()); !recusa.isEmpty()) {
        ui::warning(recusa);
        return;
    }
    Btn_Visualizar->setEnabled(false);
    status(gtS("Buscando informações para o relatório......."));
    BuscaGestao b;
    {
        // Enabled again on every outcome of the search, an unexpected failure's too.
        const auto reabilita = qScopeGuard([this] { Btn_Visualizar->setEnabled(true); });
        b = BuscaGestaoProcessos(core::database(), FiltroGestaoInstalacao(dataGestao(Msk_DataI->text()),
                                                                          dataGestao(Msk_DataF->text()),
                                                                          Cb_FiltroData->currentIndex() + 1));
    }
    if (!b.ok) {
        status({});
        ui::error(b.falha);
        return;
    }
    if (b.resultado->linhas.isEmpty()) {
        status(gtS("Nenhum registro encontrado......."));
        return;
    }
    const bool excel = Chq_Export_Excel->isChecked();
    status(excel ? gtS("Preparando registro(s) para o Excel.......") : gtS("Preparando registro(s) para o Relatório......."));
    if (excel) geraPlanilha(b.resultado);
    else visualiza(b.resultado);
}

void TFrm_Rel_Excel_Gestao_Processo::geraPlanilha(std::shared_ptr<const ResultadoGestaoProcesso> r)
{
    const QString path = ui_common::novaPlanilhaUsuario(QStringLiteral("GestaoProcessos"));
    if (path.isEmpty()) {
        ui::error(gtS("Não foi possível criar a planilha na pasta de relatórios."));
        return;
    }
    Btn_Visualizar->setEnabled(false);
    Gauge->setMaximum(int(r->linhas.size()));
    Gauge->setValue(0);
    Gauge->setVisible(true);
    m_abortar.store(false);
    QPointer<TFrm_Rel_Excel_Gestao_Processo> janela(this);
    delete m_worker;
    m_worker = QThread::create([this, r, path] {
        QString falha;
        const int total = int(r->linhas.size());
        try {
            EscrevePlanilhaGestao(
                path, *r,
                [this, total](const PassoPlanilhaGestao& p) {
                    // Every row's step would flood the window: the status follows every 50th and the last.
                    if (p.linha > 0 && p.linha % 50 != 0 && p.linha != total + 1) return;
                    QMetaObject::invokeMethod(this, [this, p] {
                        status(p.status);
                        if (p.linha > 0) Gauge->setValue(p.linha - 1);
                    }, Qt::QueuedConnection);
                },
                &m_abortar);
        } catch (const std::exception& e) {
            falha = QString::fromUtf8(e.what());
        }
        QMetaObject::invokeMethod(this, [this, path, falha] { planilhaTerminada(path, falha); }, Qt::QueuedConnection);
    });
    m_worker->setParent(this);
    m_worker->start(QThread::HighPriority);
}

void TFrm_Rel_Excel_Gestao_Processo::planilhaTerminada(const QString& path, const QString& falha)
{
    ui::executa(this, [&] {
        status(gtS("Abrindo a planilha...."));
        m_ultimaPlanilha = path;
        Btn_Visualizar->setEnabled(true);
        Gauge->setVisible(false);
        if (!falha.isEmpty()) ui::error(falha);
        if (!m_abortar.load()) ui_common::entregaPlanilhaUsuario(path);
        status({});
    });
}

void TFrm_Rel_Excel_Gestao_Processo::visualiza(std::shared_ptr<const ResultadoGestaoProcesso> r)
{
    status(gtS("Montando relatório......."));
    ui_common::ApagaArquivosTemp();
    QDir().mkpath(ui_common::pastaRelXLS());
    std::unique_ptr<report::BandedReport> rel = RelatorioGestaoProcesso(std::move(r));
    ui_common::ExibeRelatorio(*rel, gtS("Gestão de Processos"));
    status({});
}

void TFrm_Rel_Excel_Gestao_Processo::closeEvent(QCloseEvent* e)
{
    // The worker reads the rows it was given; closing waits for it to end.
    aguardaPlanilha();
    QDialog::closeEvent(e);
}

} // namespace lavrix::case_utilities
