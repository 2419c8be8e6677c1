/*
 * Collects the filters of the follow-up report, reads the matching folders and shows the result.
 * The constructor builds the controls first and then adapts them to the installation's profile.
 * The account list depends on the client code, and m_clienteContas remembers which client it was
 * loaded for. A click on the report button turns the controls into a FiltroAcompanhamento, reads
 * the rows and then their detail lists, and passes both to the report.
 */
#include "case_utilities/screens/tform_acompanhamento.h"

#include "case_utilities/reports/relatoriospastas.h"
#include "case_utilities/rules/relatoriospastas.h"
#include "case_utilities/screens/controlesrelpastas.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "platform/ui/handlerguard.h"
#include "ui_common/regrastela.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/seletores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::case_utilities {

TForm_acompanhamento::TForm_acompanhamento(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_acompanhamento"));
    setWindowTitle(QStringLiteral("Acompanhamento de processos"));
    // Closing destroys the screen, so a pointer kept by a caller is no longer valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls have to exist before the lines below, which write to Label77, chbRelac and
    // Edit3.
    monta();
    const QString perfil = core::datamGer().instalacao();
    if (RotuloClassificacao(perfil)) Label77->setText(QString::fromUtf8("Classificação"));
    // This profile starts with linked folders on and the cost sector begun as "01.", both still
    // editable unless the screen rules say otherwise.
    if (AcompanhamentoFaldorCorlan(perfil)) {
        chbRelac->setChecked(true);
        Edit3->setText(QStringLiteral("01."));
    }
    recarregaContas();
    ui_common::AplicaRegrasTela(this);
}

void TForm_acompanhamento::monta()
{
    auto* raiz = new QVBoxLayout(this);
    auto* dados = new QGroupBox(QStringLiteral("Dados das pastas / processos"), this);
    dados->setObjectName(QStringLiteral("TabSheet1"));
    auto* g = new QGridLayout(dados);
    Editcli = CodigoRelPastas(dados, g, 0, 0, "Editcli", QStringLiteral("Cliente (CPF/CGC)"), "procbuton", &procbuton);
    Edit3 = CodigoRelPastas(dados, g, 0, 2, "Edit3", QStringLiteral("Setor de Custo"), "SpeedButton1", &SpeedButton1);
    dbUnidade = LookupRelPastas(dados, g, 1, 0, "dbUnidade", QStringLiteral("Unidade"), UnidadesRelPastas());
    // Starts with the blank item alone; recarregaContas fills it once a client is given.
    DBLookupComboBox18 = LookupRelPastas(dados, g, 1, 2, "DBLookupComboBox18", QStringLiteral("Conta Cliente"), {});
    g->addWidget(new QLabel(QStringLiteral("Advogado de Outra Parte que Contenha"), dados), 2, 0);
    Edtadvoutraparte = new QLineEdit(dados);
    Edtadvoutraparte->setObjectName(QStringLiteral("Edtadvoutraparte"));
    g->addWidget(Edtadvoutraparte, 2, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Número de pasta / processo"), dados), 2, 2);
    Edit1 = new QLineEdit(dados);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    g->addWidget(Edit1, 2, 3);
    // Key and text are the same here, so the filter receives the status word itself.
    cmbStatusPrc = LookupRelPastas(dados, g, 3, 0, "cmbStatusPrc", QStringLiteral("Status do processo"),
                                   {{QStringLiteral("Ativo"), QStringLiteral("Ativo")},
                                    {QStringLiteral("Suspenso"), QStringLiteral("Suspenso")},
                                    {QStringLiteral("Encerrado"), QStringLiteral("Encerrado")}});
    g->addWidget(new QLabel(QStringLiteral("Usar data de "), dados), 3, 2);
    dataUse = new QComboBox(dados);
    dataUse->setObjectName(QStringLiteral("dataUse"));
    // filtro casts the index of this list straight to DataAcompanhamento, so the order of the
    // items has to follow the enum.
    dataUse->addItems({QString::fromUtf8("Não Usar"), QStringLiteral("Inicio do contrato"), QStringLiteral("Final do contrato")});
    g->addWidget(dataUse, 3, 3);
    g->addWidget(new QLabel(QStringLiteral("Datas"), dados), 4, 0);
    DataI = DataRelPastas(dados, "DataI");
    DataF = DataRelPastas(dados, "DataF");
    auto* hd = new QHBoxLayout;
    hd->addWidget(new QLabel(QStringLiteral("Inicio"), dados));
    hd->addWidget(DataI);
    hd->addWidget(new QLabel(QStringLiteral("Fim"), dados));
    hd->addWidget(DataF);
    hd->addStretch(1);
    g->addLayout(hd, 4, 1);
    dblGrupoFinPesq = LookupRelPastas(dados, g, 5, 0, "dblGrupoFinPesq", QStringLiteral("Grupo Financeiro"),
                                      GruposFinanceirosRelPastas());
    dblEmpPesq = LookupRelPastas(dados, g, 5, 2, "dblEmpPesq", QStringLiteral("Empreendimento"), EmpreendimentosRelPastas());
    // Found by the name LookupRelPastas gives the caption, so this has to follow the creation of
    // dblEmpPesq. If either name changed alone, Label77 would be null and the constructor could
    // fail on it.
    Label77 = dados->findChild<QLabel*>(QStringLiteral("lbldblEmpPesq"));
    chbRelac = new QCheckBox(QStringLiteral("Usar relacionamento de pastas"), dados);
    chbRelac->setObjectName(QStringLiteral("chbRelac"));
    g->addWidget(chbRelac, 6, 0, 1, 2);
    raiz->addWidget(dados);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("Relatorio"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("&Cancela"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);
    raiz->addLayout(botoes);

    ui::conecta(procbuton, &QToolButton::clicked, this, [this] {
        Editcli->setText(ui_common::escolheCodigo(QStringLiteral("Iniciacli"), Editcli->text()));
        // Setting the text by code does not raise editingFinished, so the accounts are reloaded
        // here by hand.
        recarregaContas();
        Editcli->setFocus();
    });
    ui::conecta(SpeedButton1, &QToolButton::clicked, this, [this] {
        Edit3->setText(ui_common::escolheCodigo(QStringLiteral("IniciaSet"), Edit3->text()));
        Edit3->setFocus();
    });
    // Covers a typed code: the signal comes on Return or when the field loses focus.
    ui::conecta(Editcli, &QLineEdit::editingFinished, this, [this] { recarregaContas(); });
    ui::conecta(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ui::conecta(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
}

void TForm_acompanhamento::recarregaContas()
{
    const QString cliente = Editcli->text().trimmed();
    // Leaving the field without changing the client must not refill the combo, since that would
    // drop the account chosen. At the start the client is blank and the list already holds its
    // blank item, so the constructor's call returns here.
    if (cliente == m_clienteContas && DBLookupComboBox18->count() > 0) return;
    m_clienteContas = cliente;
    RecarregaLookupRelPastas(DBLookupComboBox18, LeContasCliente(core::database(), cliente));
}

FiltroAcompanhamento TForm_acompanhamento::filtro() const
{
    FiltroAcompanhamento f;
    f.cliente = Editcli->text().trimmed();
    f.setor = Edit3->text().trimmed();
    f.unidade = ChaveRelPastas(dbUnidade);
    f.conta = ChaveRelPastas(DBLookupComboBox18);
    f.advOutraParte = Edtadvoutraparte->text().trimmed();
    f.pasta = Edit1->text().trimmed();
    f.statusPrc = ChaveRelPastas(cmbStatusPrc);
    f.dataUse = static_cast<DataAcompanhamento>(dataUse->currentIndex());
    f.dataI = LeDataRelPastas(DataI);
    f.dataF = LeDataRelPastas(DataF);
    // An empty key converts to 0, so 0 stands for no group chosen; a key "12" gives 12. The next
    // line works the same way.
    f.grupoFinanceiro = ChaveRelPastas(dblGrupoFinPesq).toInt();
    f.empreendimento = ChaveRelPastas(dblEmpPesq).toInt();
    f.relacionamento = chbRelac->isChecked();
    return f;
}

void TForm_acompanhamento::BitBtn1Click()
{
    const FiltroAcompanhamento f = filtro();
    // The dates are checked only when a date option is chosen and linked folders are off. In the
    // other cases they may stay blank, and the filter then carries invalid QDate values. The
    // message box is shown by DatasValidasRelPastas itself.
    if (!f.relacionamento && f.dataUse != DataAcompanhamento::NaoUsar && !DatasValidasRelPastas(DataI, DataF)) return;
    db::Database& db = core::database();
    const QList<LinhaAcompanhamento> linhas = LeAcompanhamento(db, f);
    // Nothing found: nothing printed.
    if (linhas.isEmpty()) return;
    QStringList pastas;
    for (const LinhaAcompanhamento& l : linhas) pastas << l.numeroContrato;
    // A folder can come in several rows, but its lists need reading once: rows of A-1, A-1 and A-2
    // leave A-1 and A-2. The rows themselves go to the report unreduced.
    pastas.removeDuplicates();
    const ListasAcompanhamento listas = LeListasAcompanhamento(db, pastas);
    // The header follows the unit chosen in the filter, which is empty when none is chosen.
    auto r = RelAcompanhamento(CabecalhoDaFirmaRelPastas(f.unidade, false), linhas, listas);
    ui_common::ExibeRelatorio(*r, QStringLiteral("Acompanhamento de Processos"));
}

} // namespace lavrix::case_utilities
