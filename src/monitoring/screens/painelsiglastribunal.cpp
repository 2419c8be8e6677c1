#include "monitoring/screens/painelsiglastribunal.h"

#include "core/files/orgaospluvoxml.h"
#include "core/session.h"
#include "monitoring/data/siglastribunal.h"
#include "monitoring/rules/validacoesmonitoramento.h"
#include "monitoring/screens/controlesvigilo.h"
#include "platform/db/dberror.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "ui_common/seletores.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QTreeWidget>

namespace lavrix::monitoring {

namespace {

using ::lavrix::text::s;
using namespace controles;

const char* const kEstadosSigla[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                     "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

} // namespace

PainelSiglasTribunal::PainelSiglasTribunal(QWidget* parent) : QWidget(parent)
{
    setObjectName(s("Tb_Configura_Tribunal"));
    Cb_Comarca = combo(this, "Cb_Comarca");
    Cb_Tribunal_Local = combo(this, "Cb_Tribunal_Local");
    Cb_Lista_Siglas = combo(this, "Cb_Lista_Siglas");
    Cb_UF = combo(this, "Cb_UF");
    Cb_UF->addItem(QString());
    for (const char* uf : kEstadosSigla) Cb_UF->addItem(QString::fromLatin1(uf));
    Edt_SiglaPluvo = maiusculas(this, "Edt_SiglaPluvo", 50);
    QPushButton* municipios = botao(this, "Btn_LocalizarMunicipios", "Localizar Municípios ");
    QPushButton* tribunais = botao(this, "Btn_LocalizarTribunais", "Localizar Tribunais");
    QPushButton* limpaComarca = botao(this, "Btn_LimparComarca", "Limpar Comarca");
    QPushButton* inserir = botao(this, "Btn_Inserir_Config_Tribunal", "Inserir");
    LV_Tribunais = new QTreeWidget(this);
    LV_Tribunais->setObjectName(s("LV_Tribunais"));
    LV_Tribunais->setRootIsDecorated(false);
    LV_Tribunais->setHeaderLabels({s("cod_tribunal"), s("Tribunal"), s("Comarca"), s("Sigla"), s("IdComarca"), s("UF")});
    LV_Tribunais->setContextMenuPolicy(Qt::ActionsContextMenu);
    Excluir2 = new QAction(s("Excluir"), LV_Tribunais);
    Excluir2->setObjectName(s("Excluir2"));
    LV_Tribunais->addAction(Excluir2);

    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(s("Comarca"), this), 0, 0);
    l->addWidget(Cb_Comarca, 0, 1);
    l->addWidget(municipios, 0, 2);
    l->addWidget(limpaComarca, 0, 3);
    l->addWidget(new QLabel(s("UF"), this), 0, 4);
    l->addWidget(Cb_UF, 0, 5);
    l->addWidget(new QLabel(s("Tribunal / Local "), this), 1, 0);
    l->addWidget(Cb_Tribunal_Local, 1, 1);
    l->addWidget(tribunais, 1, 2);
    l->addWidget(new QLabel(s("Sigla Vigilo"), this), 2, 0);
    l->addWidget(Cb_Lista_Siglas, 2, 1);
    l->addWidget(Edt_SiglaPluvo, 2, 2);
    l->addWidget(inserir, 2, 3);
    l->addWidget(LV_Tribunais, 3, 0, 1, 6);
    l->setColumnStretch(1, 1);

    ui::conecta(inserir, &QPushButton::clicked, this, [this] { Btn_Inserir_Config_TribunalClick(); });
    ui::conecta(Excluir2, &QAction::triggered, this, [this] { Excluir2Click(); });
    ui::conecta(Cb_Lista_Siglas, &QComboBox::activated, this, [this](int i) { Cb_Lista_SiglasSelect(i); });
    ui::conecta(municipios, &QPushButton::clicked, this, [this] { LocalizarMunicipios(); });
    ui::conecta(tribunais, &QPushButton::clicked, this, [this] { LocalizarTribunais(); });
    ui::conecta(limpaComarca, &QPushButton::clicked, this, [this] { Cb_Comarca->setCurrentIndex(-1); });
}

void PainelSiglasTribunal::abre()
{
    db::Database& db = core::database();
    preencheCodigos(Cb_Tribunal_Local, ListaTribunaisFolha(db), false);
    Cb_Tribunal_Local->setCurrentIndex(-1);
    m_comarcas = ListaComarcas(db);
    Cb_Comarca->clear();
    for (const TComarca& c : m_comarcas) Cb_Comarca->addItem(c.cidade + s(" - ") + c.uf, c.id);
    Cb_Comarca->setCurrentIndex(-1);
    // A missing organ list is told by the loader; the register still loads,
    // so a save never drops the stored lines.
    core::CarregaOrgaosXML(Cb_Lista_Siglas);
    Cb_Lista_Siglas->setCurrentIndex(-1);
    m_linhas = ListaSiglasTribunal(db);
    m_alterado = false;
    mostraLinhas();
}

void PainelSiglasTribunal::mostraLinhas()
{
    LV_Tribunais->clear();
    for (const LinhaSiglaTribunal& l : m_linhas)
        LV_Tribunais->addTopLevelItem(new QTreeWidgetItem(
            {l.codTribunal, l.descTribunal, l.cidade, l.sigla, QString::number(l.idComarca), l.uf}));
}

void PainelSiglasTribunal::Btn_Inserir_Config_TribunalClick()
{
    EntradaSigla e;
    e.sigla = Edt_SiglaPluvo->text();
    e.codTribunal = codigoEscolhido(Cb_Tribunal_Local);
    e.descTribunal = Cb_Tribunal_Local->currentText();
    const int cidade = Cb_Comarca->currentIndex();
    if (cidade >= 0 && cidade < m_comarcas.size()) e.comarca = m_comarcas[cidade];
    e.uf = Cb_UF->currentText();
    const QString aviso = ValidaLinhaSigla(e);
    if (!aviso.isEmpty()) {
        ui::warning(aviso);
        return;
    }
    m_linhas.append(NovaLinhaSigla(e));
    mostraLinhas();
    Edt_SiglaPluvo->clear();
    Cb_Tribunal_Local->setCurrentIndex(-1);
    Cb_Comarca->setCurrentIndex(-1);
    m_alterado = true;
}

void PainelSiglasTribunal::Excluir2Click()
{
    const int linha = LV_Tribunais->indexOfTopLevelItem(LV_Tribunais->currentItem());
    if (linha < 0 || linha >= m_linhas.size()) return;
    if (!ui::confirm(s("Deseja realmente excluir o registro selecionado ?"), s("** ATENÇÃO **"), ui::PromptKind::Warning,
                     ui::Answer::No))
        return;
    m_linhas.removeAt(linha);
    delete LV_Tribunais->takeTopLevelItem(linha);
    m_alterado = true;
}

bool PainelSiglasTribunal::SalvarConfigTrib()
{
    try {
        GravaSiglasTribunal(core::database(), m_linhas);
    } catch (const db::DbError&) {
        return false;
    }
    m_alterado = false;
    return true;
}

void PainelSiglasTribunal::Cb_Lista_SiglasSelect(int indice)
{
    const core::TOrgaosPluvoXML& orgaos = core::OrgaosPluvoXML();
    if (indice >= 0 && indice < orgaos.count()) Edt_SiglaPluvo->setText(orgaos.GetItem(indice).NomeReduzido.toUpper());
}

void PainelSiglasTribunal::LocalizarMunicipios()
{
    const QString id = ui_common::escolheCodigo(s("IniciaCapitais"), {});
    if (id.isEmpty()) return;
    const int i = Cb_Comarca->findData(id.toInt());
    if (i >= 0) Cb_Comarca->setCurrentIndex(i);
}

void PainelSiglasTribunal::LocalizarTribunais()
{
    const QString codigo = ui_common::escolheCodigo(s("IniciaTribunais"), codigoEscolhido(Cb_Tribunal_Local));
    if (!codigo.isEmpty()) selecionaCodigo(Cb_Tribunal_Local, codigo);
}

} // namespace lavrix::monitoring
