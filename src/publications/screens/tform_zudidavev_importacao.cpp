// The publications screen's file import and search: the options of an
// import, the search of the chosen publishers and the import of a file in
// each layout, the movements inserted from the work table and the saved log.
#include "publications/screens/tform_zudidavev.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/routines/texto.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "platform/dataset/recordset.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "core/services/cadastropastapublicacao.h"
#include "publications/data/configuracaopublicacoes.h"
#include "publications/rules/ajustepublicacoes.h"
#include "publications/screens/caixalogtexto.h"
#include "publications/screens/panels/acoestrabalho.h"
#include "publications/screens/panels/painelarquivoimportacao.h"
#include "publications/screens/panels/controlespublicacoes.h"
#include "publications/screens/panels/importacaoweb.h"
#include "publications/screens/panels/paineldatavenia.h"
#include "publications/screens/panels/paineldistribuicao.h"
#include "publications/screens/panels/painellogrododu.h"
#include "publications/screens/panels/painelpesquisapublicacoes.h"
#include "publications/screens/panels/painelprovedores.h"
#include "publications/screens/panels/painelpublicacoes.h"
#include "publications/screens/panels/paineltextopublicacao.h"
#include "publications/screens/panels/paineltrabalho.h"
#include "publications/providers/kurierprovider.h"
#include "publications/providers/restproviders.h"
#include "publications/data/tabelastrabalho.h"
#include "publications/data/tratamentopublicacao.h"
#include "publications/rules/tthreadimportacao.h"
#include "publications/data/u_publicador.h"
#include "publications/data/files/u_publicador_arquivo.h"
#include "shell/audit/tform_audit.h"
#include "shell/login/maintenancelogin.h"
#include "ui_common/acesso.h"
#include "ui_common/decoracao.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/regrastela.h"
#include "ui_common/screenregistry.h"
#include "platform/text/texthelpers.h"

#include <QApplication>
#include <QRadioButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>


namespace lavrix::publications {

namespace {

using ::lavrix::text::s;

using namespace controles;

void gravaOpcaoZudidavev(const QString& secao, const QString& chave, bool valor)
{
    core::GravaConfigLocal(secao, chave, valor ? s("-1") : s("0"));
}

} // namespace

// --- file and search ------------------------------------------------------------------------

void TForm_Zudidavev::EscolheArquivo(const QString& caminho) { m_arquivo->EscolheArquivo(caminho); }

const QString& TForm_Zudidavev::VersaoArquivo() const { return m_arquivo->versaoArquivo(); }

OpcoesImportacao TForm_Zudidavev::opcoes(int layoutImportacao) const
{
    OpcoesImportacao o;
    o.layout = layoutImportacao;
    o.versao = VersaoRodOdu(qMax(0, Cb_LayoutRododu->currentIndex()));
    o.origemPadrao = itemLayout();
    if (Cb_LayoutRododu->isEnabled()) o.origemPadrao += s(" - ") + itemVersaoRodOdu();
    o.retiraZeros = retiraZeros();
    o.usaDataDisponibilizacao = core::datamGer().LeParametroLogico(s("UsaDataDisponibilizacao"));
    o.mostraDetalhes = Chk_MostraAbaDetalhes->isChecked();
    o.usuario = core::session().userCode;
    o.progresso = [this] {
        ProgressBar1->setValue(ProgressBar1->value() + 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    return o;
}

void TForm_Zudidavev::mostraAviso(const AvisoImportacao& aviso)
{
    if (aviso.tipo == AvisoImportacao::Erro) ui::error(aviso.texto);
    else if (aviso.tipo == AvisoImportacao::Aviso) ui::warning(aviso.texto);
}

void TForm_Zudidavev::BtnBuscaClick()
{
    const int lay = layout();
    m_descricaoLayout = itemLayout() + s("-") + itemVersaoRodOdu();
    for (const QString& campo : {s("Vara"), s("Cidade")}) {
        const int col = m_trabalho->grade()->columnByField(campo);
        if (col >= 0) m_trabalho->grade()->setColumnVisible(col, false);
    }
    gravaOpcaoZudidavev(s("ImportPub"), s("ImportPubRetZeroEsq"), Chk_RetiraZero->isChecked());
    gravaOpcaoZudidavev(s("ImportPub"), s("MostraAbaDetPublicaocao"), Chk_MostraAbaDetalhes->isChecked());

    if (lay == lpKurierDistribuicao) {
        CarregaDistribuicoesKurier();
        return;
    }
    QList<QStringList> camposInfoCons;
    if (lay == lpInfoCons && QFileInfo::exists(Edt_Path->text())) {
        QString convertido;
        if (ConverteXMLInfoCons(Edt_Path->text(), convertido, &camposInfoCons)) {
            m_descricaoLayout = s("InfoCons");
            Edt_Path->setText(convertido);
        }
        if (Edt_Path->text().isEmpty() || convertido.isEmpty()) {
            ui::warning(s("Não foi encontrado nenhum registro !"));
            return;
        }
        Cb_LayoutRododu->setCurrentIndex(2);
        GravaLogConfiguracao(lay, itemLayout());
    }
    if ((VersaoArquivo() == QLatin1String("03") && Cb_LayoutRododu->currentIndex() != 1)
        || (VersaoArquivo() == QLatin1String("04") && Cb_LayoutRododu->currentIndex() != 2)) {
        const QString pergunta = s("Atenção !\rA versão do arquivo é : \"") + VersaoArquivo() + s("\" e a selecionada foi \"")
                                 + itemVersaoRodOdu() + s("\"\rDeseja continuar ? ");
        if (!ui::confirm(pergunta)) return;
    }
    if (lay == lpRodOdu) {
        static const QStringList descricoes = {s("RodOdu-Antigo"), s("RodOdu-versão 3"), s("RodOdu-versão 4")};
        m_descricaoLayout = descricoes.value(Cb_LayoutRododu->currentIndex());
    }
    mostraAba(TabVer, false);
    if (lay == lpRodOdu && Cb_LayoutRododu->currentIndex() > 0) {
        CaixaLogTexto caixa(Memo_Log);
        ImportaArquivoPublicador(&caixa, Cb_LayoutRododu->currentIndex() == 1 ? cpRodOdu03 : cpRodOdu04, Edt_Path->text());
        GravaLogConfiguracao(lay, itemLayout());
        return;
    }
    fechaTabelas();
    Memo_Detalhes->clear();
    if (lay == lpDataVenia) {
        ui::MostraMensagem(s("Aguarde... Carregando publicações."));
        ResultadoImportacao r;
        try {
            r = ImportaDataVenia(core::database(), Edt_Path->text());
        } catch (...) {
            ui::FechaMensagem();
            throw;
        }
        ui::FechaMensagem();
        if (r.aviso.tipo != AvisoImportacao::Nenhum) {
            mostraAviso(r.aviso);
            return;
        }
        m_dataVenia->abre();
        mostraAba(TabVerDataVenia, true);
        PageControl1->setCurrentWidget(TabVerDataVenia);
    } else {
        importaTexto(Edt_Path->text(), lay, lay == lpInfoCons && !camposInfoCons.isEmpty() ? &camposInfoCons : nullptr);
    }
    if (lay != lpInfoCons) GravaLogConfiguracao(lay, itemLayout());
}

void TForm_Zudidavev::importaTexto(const QString& caminho, int layoutImportacao, const QList<QStringList>* camposInfoCons)
{
    BtnBusca->setEnabled(false);
    ProgressBar1->setValue(0);
    ProgressBar1->setMaximum(layoutImportacao == lpRodOdu ? 19 : 16);
    Lbl_Aguarde->setText(s("Aguarde... Carregando publicações."));
    Lbl_Aguarde->show();
    ResultadoImportacao r;
    OpcoesImportacao o = opcoes(layoutImportacao);
    try {
        if (camposInfoCons) {
            ProgressBar1->setMaximum(int(camposInfoCons->size()) + 19);
            r = ImportaCamposInfoCons(core::database(), *camposInfoCons, o);
        } else {
            r = ImportaArquivoTexto(core::database(), caminho, o);
        }
    } catch (...) {
        BtnBusca->setEnabled(true);
        Lbl_Aguarde->hide();
        throw;
    }
    BtnBusca->setEnabled(true);
    Lbl_Aguarde->hide();
    ProgressBar1->setValue(0);
    if (r.aviso.tipo != AvisoImportacao::Nenhum) {
        mostraAviso(r.aviso);
        return;
    }
    Memo_Detalhes->setPlainText(r.detalhes);
    mostraAba(TabDetalhes, Chk_MostraAbaDetalhes->isChecked());
    m_trabalho->abre();
    mostraAba(TabVer, true);
    PageControl1->setCurrentWidget(TabVer);
    m_trabalho->mostraRodape();
}

void TForm_Zudidavev::BtnImportarClick()
{
    if (!QFileInfo::exists(Edt_Path->text())) return;
    Memo_Log->clear();
    CaixaLogTexto caixa(Memo_Log);
    QString convertido;
    if (ImportaXMLDestaque(&caixa, Edt_Path->text(), convertido)) {
        m_descricaoLayout = s("Destaque");
        Edt_Path->setText(convertido);
    }
    if (Edt_Path->text().isEmpty() || convertido.isEmpty()) {
        ui::warning(s("Não foi encontrado nenhum registro !"));
        return;
    }
    Cb_LayoutRododu->setCurrentIndex(2);
    GravaLogConfiguracao(layout(), itemLayout());
}

// --- insertion ---------------------------------------------------------------------------------

void TForm_Zudidavev::BtnInserieMovmClick()
{
    if (layout() == lpDataVenia) Button1Click();
    else m_trabalho->acoes().insereMovimentacoes(m_descricaoLayout, m_insMovAdvUsu);
}

void TForm_Zudidavev::Button1Click() { m_dataVenia->Button1Click(m_descricaoLayout); }

void TForm_Zudidavev::BtnNovoPrazoClick() { m_trabalho->BtnNovoPrazoClick(); }

void TForm_Zudidavev::BtnImprimeClick() { m_trabalho->acoes().imprime(Edt_Path->text()); }

void TForm_Zudidavev::BtnSalvaPadraoClick() { m_arquivo->BtnSalvaPadraoClick(); }

void TForm_Zudidavev::BtnSalvarLogClick()
{
    const QString f = ui::prompts().saveFile(s("Salvar Log"), QString(), s("*.txt"));
    if (f.isEmpty()) return;
    QFile arquivo(f);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        ui::error(s("Não foi possível gravar o arquivo ") + f);
        return;
    }
    QTextStream out(&arquivo);
    out << Memo_Log->toPlainText() << '\n';
}

} // namespace lavrix::publications
