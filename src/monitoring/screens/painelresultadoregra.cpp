#include "monitoring/screens/painelresultadoregra.h"

#include "core/session.h"
#include "monitoring/rules/regrasvigilo.h"
#include "monitoring/screens/controlesvigilo.h"
#include "monitoring/screens/gradevigilo.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridexport.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lavrix::monitoring {

using ::lavrix::text::s;

PainelResultadoRegra::PainelResultadoRegra(QWidget* parent) : QWidget(parent)
{
    using namespace controles;
    setObjectName(s("TS_Resultado"));
    DBG_Resultado = criaGradeVigilo(this, "DBG_Resultado",
                                    {{"Codigo_Comp", "Código Pasta"},
                                     {"Nome", "Cliente"},
                                     {"Sigla_Tribunal", "Sigla Tribunal"},
                                     {"NumPrc1", "Nr.Processo"},
                                     {"Status_Integracao", "Status Integração"},
                                     {"Integracao", "Integração"},
                                     {"Nivel_Instancia", "Nível Instância"},
                                     {"UF", "UF"}});
    auto* popup = new QMenu(this);
    popup->setObjectName(s("PopupMenuResultado"));
    QAction* exportar = popup->addAction(s("Exportar resultado para Excel"));
    exportar->setObjectName(s("Exportarresultado1"));
    DBG_Resultado->setPopupMenu(popup);
    Lbl_Quantidade_Resultado = new QLabel(this);
    Lbl_Quantidade_Resultado->setObjectName(s("Lbl_Quantidade_Resultado"));

    Edt_Nome_Regra = edicao(this, "Edt_Nome_Regra", 30);
    CB_Sobrepor = marca(this, "CB_Sobrepor", "Sobrepor configuração de pastas já configuradas.");
    Msk_Data_Filtro_Nova = edicao(this, "Msk_Data_Filtro_Nova", 10);
    Msk_Data_Filtro_Nova->setPlaceholderText(s("dd/mm/aaaa"));
    Msk_Data_Filtro_Nova->setProperty("tag", int(ui_common::TagData));
    RG_Tipo_Pesquisa = new QGroupBox(s(" Tipo Pesquisa"), this);
    RG_Tipo_Pesquisa->setObjectName(s("RG_Tipo_Pesquisa"));
    auto* lt = new QHBoxLayout(RG_Tipo_Pesquisa);
    auto* grupo = new QButtonGroup(RG_Tipo_Pesquisa);
    const char* nomes[] = {"RB_Tipo_Andamentos", "RB_Tipo_Pecas", "RB_Tipo_Todos"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(TextoBuscaPeca(i), RG_Tipo_Pesquisa);
        r->setObjectName(QString::fromLatin1(nomes[i]));
        grupo->addButton(r, i);
        lt->addWidget(r);
        m_tipo << r;
    }
    m_tipo.first()->setChecked(true);
    // The days and times the robot reads stay hidden: a new rule runs on no
    // day, both times "00:00" (off).
    auto* dias = new QGroupBox(s("Dias para Executar  : "), this);
    dias->setObjectName(s("GB_Dias_Nova"));
    auto* ld = new QHBoxLayout(dias);
    const char* nomesDias[] = {"CB_Nova_Seg", "CB_Nova_Ter", "CB_Nova_Qua", "CB_Nova_Qui", "CB_Nova_Sex", "CB_Nova_Sab", "CB_Nova_Dom"};
    for (const char* n : nomesDias) {
        QCheckBox* c = marca(dias, n, n + 8);
        ld->addWidget(c);
        m_dias << c;
    }
    dias->setVisible(false);
    auto* horarios = new QGroupBox(s("Horários : "), this);
    horarios->setObjectName(s("GB_Horarios"));
    auto* lh = new QHBoxLayout(horarios);
    Msk_Primeiro = edicao(horarios, "Msk_Primeiro", 5);
    Msk_Segundo = edicao(horarios, "Msk_Segundo", 5);
    Msk_Primeiro->setText(s("00:00"));
    Msk_Segundo->setText(s("00:00"));
    lh->addWidget(new QLabel(s("Primeiro :"), horarios));
    lh->addWidget(Msk_Primeiro);
    lh->addWidget(new QLabel(s("Segundo : "), horarios));
    lh->addWidget(Msk_Segundo);
    horarios->setVisible(false);

    QPushButton* btnVoltar = botao(this, "Btn_Voltar_Resultado", "Voltar");
    QPushButton* btnSalvar = botao(this, "Btn_Salvar", "Salvar");

    auto* campos = new QHBoxLayout;
    campos->addWidget(new QLabel(s("Nome da Regra"), this));
    campos->addWidget(Edt_Nome_Regra, 1);
    campos->addWidget(new QLabel(s("Filtrar movimentação a partir de :"), this));
    campos->addWidget(Msk_Data_Filtro_Nova);
    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(CB_Sobrepor);
    opcoes->addWidget(RG_Tipo_Pesquisa);
    opcoes->addWidget(dias);
    opcoes->addWidget(horarios);
    opcoes->addStretch();
    opcoes->addWidget(btnVoltar);
    opcoes->addWidget(btnSalvar);
    auto* l = new QVBoxLayout(this);
    l->addWidget(DBG_Resultado, 1);
    l->addWidget(Lbl_Quantidade_Resultado);
    l->addLayout(campos);
    l->addLayout(opcoes);

    ui::conecta(exportar, &QAction::triggered, this, [this] { ui_common::ExportaCxGrid(DBG_Resultado); });
    ui::conecta(btnVoltar, &QPushButton::clicked, this, [this] { emit voltar(); });
    ui::conecta(btnSalvar, &QPushButton::clicked, this, [this] {
        if (Btn_SalvarClick() > 0) emit criada();
    });
}

void PainelResultadoRegra::mostra(const QList<LinhaResultadoRegra>& linhas, const MarcasCredenciais& marcas)
{
    m_linhas = linhas;
    m_tipo.first()->setChecked(true);
    RG_Tipo_Pesquisa->setEnabled(TipoPesquisaLiberado(marcas));
    QList<QStringList> valores;
    for (const LinhaResultadoRegra& r : linhas)
        valores << QStringList{r.pasta, r.cliente, r.siglaTribunal, r.numero, r.statusIntegracao, QString::number(r.integracao),
                               r.nivelInstancia ? QString::number(*r.nivelInstancia) : QString(), r.uf};
    modeloGradeVigilo(DBG_Resultado)->carrega(std::move(valores));
    posicionaLinhaGrade(DBG_Resultado, 0);
    Lbl_Quantidade_Resultado->setText(s(" Quantidade de registros : ") + QString::number(linhas.size()));
}

int PainelResultadoRegra::Btn_SalvarClick()
{
    RegraVigilo r;
    r.nome = Edt_Nome_Regra->text().trimmed();
    QList<bool> marcados;
    for (QCheckBox* c : m_dias) marcados << c->isChecked();
    r.dias = DiasMarcados(marcados);
    r.horaPrimeiro = Msk_Primeiro->text();
    r.horaSegunda = Msk_Segundo->text();
    r.usuario = core::session().userCode;
    r.dataFiltro = DataFiltroDigitada(Msk_Data_Filtro_Nova->text());
    for (int i = 0; i < m_tipo.size(); ++i)
        if (m_tipo.at(i)->isChecked()) r.buscaPeca = i;
    return CriaRegra(core::database(), r, m_linhas, CB_Sobrepor->isChecked(), CB_Sobrepor->text());
}

} // namespace lavrix::monitoring
