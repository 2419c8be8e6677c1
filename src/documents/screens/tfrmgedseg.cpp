#include "documents/screens/tfrmgedseg.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "documents/data/vinculoged.h"
#include "platform/ui/handlerguard.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace lavrix::documents {

TFRmGedSeg::TFRmGedSeg(int idDoc, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRmGedSeg"));
    setWindowTitle(QStringLiteral("Historico de Segurança"));
    grdSeg = new QTableWidget(0, 5, this);
    grdSeg->setObjectName(QStringLiteral("grdSeg"));
    grdSeg->setHorizontalHeaderLabels({QStringLiteral("Usuario"), QStringLiteral("Hora Local"), QStringLiteral("Hora Servidor"),
                                       QStringLiteral("Operacao"), QStringLiteral("Versão")});
    grdSeg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSeg->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSeg->verticalHeader()->hide();
    grdSeg->horizontalHeader()->setStretchLastSection(true);
    const QList<LinhaHistoricoGed> linhas = HistoricoSegurancaGed(core::database(), idDoc);
    grdSeg->setRowCount(int(linhas.size()));
    const QString formato = QStringLiteral("dd/MM/yyyy hh:mm:ss");
    for (int r = 0; r < linhas.size(); ++r) {
        const LinhaHistoricoGed& l = linhas[r];
        const QStringList v = {l.usuario, l.hora.toString(formato), l.horaServidor.toString(formato), l.operacao, l.versao};
        for (int c = 0; c < v.size(); ++c) grdSeg->setItem(r, c, new QTableWidgetItem(v[c]));
    }
    auto* v = new QVBoxLayout(this);
    auto* nav = new QHBoxLayout;
    const std::pair<const char*, const char*> botoes[] = {{"btnPrimeiro", "|<"}, {"btnAnterior", "<"}, {"btnProximo", ">"}, {"btnUltimo", ">|"}};
    for (const auto& [nome, texto] : botoes) {
        auto* b = new QPushButton(QString::fromLatin1(texto), this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setFixedWidth(36);
        nav->addWidget(b);
        const QString n = QString::fromLatin1(nome);
        ui::conecta(b, &QPushButton::clicked, this, [this, n] {
            const int atual = grdSeg->currentRow();
            if (n == QLatin1String("btnPrimeiro")) vai(0);
            else if (n == QLatin1String("btnAnterior")) vai(atual - 1);
            else if (n == QLatin1String("btnProximo")) vai(atual + 1);
            else vai(grdSeg->rowCount() - 1);
        });
    }
    nav->addStretch();
    auto* sair = new QPushButton(QStringLiteral("&Sair"), this);
    sair->setObjectName(QStringLiteral("btnSair"));
    nav->addWidget(sair);
    ui::conecta(sair, &QPushButton::clicked, this, [this] { close(); });
    v->addLayout(nav);
    v->addWidget(grdSeg, 1);
    resize(640, 360);
    if (grdSeg->rowCount() > 0) vai(0);
}

void TFRmGedSeg::vai(int linha)
{
    if (grdSeg->rowCount() == 0) return;
    grdSeg->setCurrentCell(qBound(0, linha, grdSeg->rowCount() - 1), 0);
}

} // namespace lavrix::documents
