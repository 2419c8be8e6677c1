#include "case_utilities/screens/trel_mov.h"

#include "case_utilities/reports/relatoriospastas.h"
#include "case_utilities/rules/relatoriospastas.h"
#include "case_utilities/screens/controlesrelpastas.h"
#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/decoracao.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::case_utilities {

Trel_mov::Trel_mov(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("rel_mov"));
    setWindowTitle(QString::fromUtf8("Relatório de Movimentações"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    monta();
    // The unit for users who may see every unit, preset to the user's own.
    const core::Session& s = core::session();
    DblUnidade->setEnabled(s.allUnits);
    if (auto* b = findChild<QToolButton*>(QStringLiteral("splDblUnidade"))) b->setEnabled(s.allUnits);
    if (!s.unit.isEmpty()) {
        const int i = DblUnidade->findData(s.unit);
        if (i >= 0) DblUnidade->setCurrentIndex(i);
    }
    core::Limita_acesso_adv_Setor(Edit3, SpeedButton5);
    ui_common::AplicaRegrasTela(this);
    core::travaCliente(proc);
    core::travaCliente(procbuton);
}

void Trel_mov::monta()
{
    db::Database& db = core::database();
    const ListaRelPastas advogados = LeAdvogadosRelMov(db);
    auto* raiz = new QVBoxLayout(this);
    auto* dados = new QGroupBox(QStringLiteral("Filtros"), this);
    dados->setObjectName(QStringLiteral("GroupBox1"));
    auto* g = new QGridLayout(dados);
    dbladv = LookupRelPastas(dados, g, 0, 0, "dbladv", QString::fromUtf8("Responsável"), advogados);
    dblAdvPastas = LookupRelPastas(dados, g, 0, 2, "dblAdvPastas", QString::fromUtf8("Responsável pela pasta"), advogados);
    dblmov = LookupRelPastas(dados, g, 1, 0, "dblmov", QString::fromUtf8("Movimentação"), LeCodigosMovRel(db));
    dbldecisao = LookupRelPastas(dados, g, 1, 2, "dbldecisao", QString::fromUtf8("Decisão"), LeDecisoesRelMov(db));
    proc = CodigoRelPastas(dados, g, 2, 0, "proc", QStringLiteral("Cliente"), "procbuton", &procbuton);
    Edit11 = CodigoRelPastas(dados, g, 2, 2, "Edit11", QStringLiteral("Conta identificadora"), "SpeedButton6", &SpeedButton6);
    Edit3 = CodigoRelPastas(dados, g, 3, 0, "Edit3", QStringLiteral("Setor de Custo"), "SpeedButton5", &SpeedButton5);
    DblUnidade = LookupRelPastas(dados, g, 3, 2, "DblUnidade", QStringLiteral("Unidade"), UnidadesRelPastas());
    edtPasta = CodigoRelPastas(dados, g, 4, 0, "edtPasta", QStringLiteral("Pasta"), "SpeedButton7", &SpeedButton7);
    auto* lblMov = new QLabel(QStringLiteral("Mostar Movimentação"), dados);
    RdgMov = new QComboBox(dados);
    RdgMov->setObjectName(QStringLiteral("RdgMov"));
    RdgMov->addItems({QStringLiteral("Todas"), QStringLiteral("Somente Autorizadas"), QString::fromUtf8("Somente não Autorizadas")});
    RdgMov->setCurrentIndex(1);
    lblMov->setBuddy(RdgMov);
    g->addWidget(lblMov, 4, 2);
    g->addWidget(RdgMov, 4, 3);
    g->addWidget(new QLabel(QStringLiteral("Usar data de "), dados), 5, 0);
    dataUse = new QComboBox(dados);
    dataUse->setObjectName(QStringLiteral("dataUse"));
    dataUse->addItems({QString::fromUtf8("Não Usar"), QString::fromUtf8("Movimentação")});
    g->addWidget(dataUse, 5, 1);
    DataI = DataRelPastas(dados, "DataI");
    DataF = DataRelPastas(dados, "DataF");
    auto* hd = new QHBoxLayout;
    hd->addWidget(new QLabel(QString::fromUtf8("Início"), dados));
    hd->addWidget(DataI);
    hd->addWidget(new QLabel(QStringLiteral("Fim"), dados));
    hd->addWidget(DataF);
    hd->addStretch(1);
    g->addLayout(hd, 5, 3);
    dblGrupoFinPesq = LookupRelPastas(dados, g, 6, 0, "dblGrupoFinPesq", QStringLiteral("Grupo Financeiro"),
                                      GruposFinanceirosRelPastas());
    dblEmpPesq = LookupRelPastas(dados, g, 6, 2, "dblEmpPesq", QStringLiteral("Empreendimento"), EmpreendimentosRelPastas());
    Label77 = dados->findChild<QLabel*>(QStringLiteral("lbldblEmpPesq"));
    cbAgrupar_AdvPastas = new QCheckBox(QString::fromUtf8("Agrupar movimentações pelo responsável da pasta"), dados);
    cbAgrupar_AdvPastas->setObjectName(QStringLiteral("cbAgrupar_AdvPastas"));
    g->addWidget(cbAgrupar_AdvPastas, 7, 0, 1, 2);
    chkBoxFrenteVerso = new QCheckBox(QStringLiteral("Imprime Frente/Verso?"), dados);
    chkBoxFrenteVerso->setObjectName(QStringLiteral("chkBoxFrenteVerso"));
    g->addWidget(chkBoxFrenteVerso, 7, 2, 1, 2);
    raiz->addWidget(dados);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    BitBtn4 = new QPushButton(QStringLiteral("&Preview"), this);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn2 = new QPushButton(QStringLiteral("&Cancela"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    botoes->addWidget(BitBtn4);
    botoes->addWidget(BitBtn2);
    raiz->addLayout(botoes);

    ui::conecta(procbuton, &QToolButton::clicked, this, [this] {
        proc->setText(ui_common::escolheCodigo(QStringLiteral("Iniciacli"), proc->text()));
        proc->setFocus();
    });
    ui::conecta(SpeedButton6, &QToolButton::clicked, this, [this] {
        Edit11->setText(ui_common::escolheCodigo(QStringLiteral("IniciaCon"), Edit11->text(), proc->text().trimmed()));
        Edit11->setFocus();
    });
    ui::conecta(SpeedButton5, &QToolButton::clicked, this, [this] {
        Edit3->setText(ui_common::escolheCodigo(QStringLiteral("IniciaSet"), Edit3->text()));
        Edit3->setFocus();
    });
    ui::conecta(SpeedButton7, &QToolButton::clicked, this, [this] {
        edtPasta->setText(ui_common::escolheCodigo(QStringLiteral("IniciaPasta"), edtPasta->text(), edtPasta->text()));
        edtPasta->setFocus();
    });
    ui::conecta(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
}

void Trel_mov::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_mostrada) return;
    m_mostrada = true;
    ui_common::DesabilitaMinimizar(this);
    if (RotuloClassificacao(core::datamGer().instalacao())) Label77->setText(QString::fromUtf8("Classificação"));
    ui_common::ConfiguraComponentes(this);
}

void Trel_mov::keyPressEvent(QKeyEvent* e)
{
    // Enter moves to the next control.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !qobject_cast<QPushButton*>(focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

FiltroMovimentos Trel_mov::filtro() const
{
    FiltroMovimentos f;
    f.advogado = ChaveRelPastas(dbladv);
    f.advPasta = ChaveRelPastas(dblAdvPastas);
    f.pasta = edtPasta->text().trimmed();
    f.codMov = ChaveRelPastas(dblmov);
    f.decisao = ChaveRelPastas(dbldecisao);
    f.cliente = proc->text().trimmed();
    f.conta = Edit11->text().trimmed();
    f.unidade = ChaveRelPastas(DblUnidade);
    f.setor = Edit3->text().trimmed();
    f.grupoFinanceiro = ChaveRelPastas(dblGrupoFinPesq).toInt();
    f.empreendimento = ChaveRelPastas(dblEmpPesq).toInt();
    f.mostra = static_cast<MostraMovimentos>(RdgMov->currentIndex());
    f.usaData = dataUse->currentIndex() == 1;
    f.dataI = LeDataRelPastas(DataI);
    f.dataF = LeDataRelPastas(DataF);
    f.agrupaAdvPasta = cbAgrupar_AdvPastas->isChecked();
    return f;
}

void Trel_mov::BitBtn4Click()
{
    const FiltroMovimentos f = filtro();
    if (f.usaData && !DatasValidasRelPastas(DataI, DataF)) return;
    const QList<LinhaMovimento> linhas = LeMovimentosRelatorio(core::database(), f);
    // Nothing found: nothing printed.
    if (linhas.isEmpty()) return;
    OpcoesRelMovimentos o;
    o.periodo = PeriodoMovimentos(f.usaData, DataI->text(), DataF->text());
    o.mostraAdvPasta = !f.advPasta.isEmpty();
    o.agrupaAdvPasta = f.agrupaAdvPasta;
    auto r = RelMovimentos(CabecalhoDaFirmaRelPastas(f.unidade, chkBoxFrenteVerso->isChecked()), o, linhas);
    ui_common::ExibeRelatorio(*r, QString::fromUtf8("Relatório de Movimentações"));
}

} // namespace lavrix::case_utilities
