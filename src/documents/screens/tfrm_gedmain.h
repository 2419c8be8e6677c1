#pragma once
// "GED - Gerenciamento Eletrônico de Documentos": the one document screen,
// for one owner record (IniciaExt) or as a search over the whole store
// (Busca). Its list is the registry base form's query; edits are saved
// through the documents' one writer. Adding, versions, sending, copying,
// linking, deleting, tags and record security are built in the files
// beside it.
#include "documents/data/configuracaoged.h"
#include "documents/rules/pesquisaged.h"
#include "documents/rules/versoesged.h"
#include "ui_common/cadastro/tfrmcadastropadrao.h"
#include "ui_common/janelascompartilhadas.h"

#include <QHash>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QComboBox;
class QAction;
class QTableWidget;

namespace lavrix::ui_common {
class Grid;
}

class QDialog;

namespace lavrix::documents {

struct ArrastoGed;
struct OperacoesGedMult;
class PainelArrastoGed;
class PainelPesquisaGed;
class PainelMetaGed;
class PainelMetaOriginalGed;
class PainelVinculosGed;

class TFrm_gedmain : public ui_common::TfrmCadastroPadraoCx, public ui_common::TelaGed, public ui_common::TelaGedBusca {
    Q_OBJECT
public:
    explicit TFrm_gedmain(QWidget* parent = nullptr);

    // ui_common::TelaGed / TelaGedBusca.
    void defineConsulta(bool consulta) override;
    void defineCopiaLink(const QString& tabelaDestino, const QString& codigoDestino, int idDonoDestino) override;
    void IniciaExt(const QString& tabela, const QString& codigo, int idLigacao, int idDono) override;
    void btNovodocClick() override;
    void Busca(const QString& numero) override;

    // The modes callers set (the later commands read them).
    bool SomenteLeitura = false;
    bool ModoCopiaLink = false;
    bool ModoAutomatico = false;
    bool ModoEmail = false;
    int EstadoGEDObrigatorio = 0;
    QString TabelaDestino, CodigoDestino;
    int IdDonoDestino = 0;  // the receiving owner's sub-id
    // The owner of owner mode and what the screen keeps.
    DonoGed dono() const { return m_dono; }
    QString CodigoVinculos;
    QString PastaGED;          // the store root, read at creation
    int UltimoIdDoc = 0;
    bool UsaWebService = false;
    bool UsaTamanhoArquivo = false;
    bool SemOfertaVinculo = false;
    const ConfiguracaoGed& configuracao() const { return m_cfg; }

    // Adding documents: the caller of a mandatory request, the state of
    // the save, and the duplicate-name check's finding.
    QString PastaChamadora;
    int MovimentoChamador = 0;
    QString NomeGravado;
    int DocExistenteId = 0;
    QString DocExistenteNick;
    int DocExistenteVersao = 0;
    bool LigacaoCriada = false;
    int LigacaoCriadaId = 0;
    // A mandatory-document request (state 10 or 12): `respondida` after a
    // save or cancel, `fechada` exactly once when the screen closes.
    void IniciaObrigatorio(int estado, const QString& pasta, int movimento, std::function<void()> respondida,
                           std::function<void()> fechada);
    // The check-in of the current row once asked (a new version; the source
    // file deleted after a good store with moverOriginal); the screen
    // installs its own, the not-available message while none is.
    std::function<void(bool moverOriginal)> Checkin;
    // Set by the migration screen of an older store while it files
    // documents: the check-in asks nothing.
    bool ModoMigracao = false;
    // The commands of versions.
    void botoesged();
    bool proibe_multi_selecao();
    void btnCheckinClick();
    void btnCheckoutClick();
    void btnCancelaCheckoutClick();
    void btnCongelarClick();
    void btnDescongelarClick();
    void btnAbreClick();
    void AbreArquivoGrid_multi();
    void AbreArq(const QString& caminho);
    // The row of a path filled as the file dialog and a drop do.
    void preencheArquivo(const QString& caminho);
    // The drops of the two panels.
    void soltaArquivos(const ArrastoGed& a);
    void soltaMensagens(const ArrastoGed& a);
    // One new row for the path saved at once (the multiple insert): its
    // id, 0 when the save linked a stored document instead.
    int insereArquivo(const QString& caminho);
    // What the multiple-insert dialog does on this screen.
    OperacoesGedMult operacoesMult();
    void btnInsereClick();
    void btnGravarCheckinClick();
    void btnInserirArquivosClick();
    void btnHistoricoClick();
    void btnCancelarClick() override;

    // The e-mail selection mode (the agenda's hand-over): the mail's text.
    void defineModoEmail(bool on);
    QString EmailDestinatario, EmailAssunto, EmailCorpo;
    // The agenda's deadline and its folder ("GED da Pasta"), when opened
    // from a deadline.
    QString PrazoAgenda, PastaAgenda;
    void btnGedPastaClick();
    // Sending, copying and linking.
    void btnEmailDocumentoClick();
    void btnEmailAtalhoClick();
    void btnCopiaAtalhoClick();
    void btnCheckoutEmailClick();
    void btnEnviarEmailClick();
    void btnCopiarArquivoClick();
    void btnModeloClick();
    // The link-copy mode's links (after the OK code); false stops the OK.
    bool salvaLinks();

    // Handlers.
    void btnProcuraClick() override;
    void btnInserirClick() override;
    void btnEditarClick() override;
    void btnGravarClick() override;
    void btnApagarClick() override;
    // The tag rows of the current document ("Classificação (Meta Dados)").
    void btnInserirMetaClick();
    void btnEditarMetaClick();
    void btnApagarMetaClick();
    // "Segurança": the selection dialog, then the record-security editor.
    void btnSegurancaClick();
    // "Associar Ged's": the movement links screen of the current document's
    // folder (a document of another owner kind only warns).
    void btnAssociarGedsClick();
    // How the selection dialog is shown (modally unless a test sets another).
    std::function<void(QDialog&)> MostraSelecaoSeguranca;
    // How a tag is picked for the document (the tag registry in pick mode
    // unless a test sets another): its MDC_ID, 0 or less to cancel.
    std::function<int()> EscolheMetaDocumento;
    void btnOkClick() override;
    void dsPadraoStateChange() override;
    void atualizaDetalhes();

    // The search as it would run now (the tests read it).
    ComandoGed comandoAtual() const;
    // Name of the owner-kind list entries shown in search mode.
    QStringList tiposDonoListados() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // The record's description: a click selects its whole text, a double
    // click puts the cursor at its end.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montaDados();
    void montaAbas();
    void montaAcoes();
    void montaGrade();
    void aplicaEProtocolo();
    void aplicaSomenteLeitura();
    void naoDisponivel();
    ContextoPesquisaGed contexto() const;
    QString valorAtual(const QString& campo) const;
    void salvaEdicao();
    void verificaAntesDeGravar();
    bool gravaNovo();
    bool vinculaExistente();
    void respondeObrigatorio();
    void pressionaCheckin(bool moverOriginal);
    void montaArrasto(QWidget* pai);
    void montaVersoes();
    void montaEnvio();
    void enviaEmail(const QStringList& anexos, const QString& assunto, int idDoc);
    bool copiaUma(int linha, const QString& destino, bool webService);
    QList<int> linhasSelecionadas() const;
    bool variasSelecionadas() const;
    QString valorLinha(int linha, const QString& campo) const;
    AmbienteVersaoGed ambienteVersao() const;
    void mostraDesfecho(const DesfechoVersaoGed& r, int id);
    bool checkinAtual(bool novaVersao, bool mover);
    void mudaStatusSelecionados(const QString& de, bool congela);
    void mostraVersoes();
    void abreVersao(int linha);
    void AbreArquivoGrid(int linha, const QString& caminho, bool deOutro);
    void PrcAbrearquivo(int linha, const QString& caminho, bool marcacao);
    int escolheMeta();

    ConfiguracaoGed m_cfg;
    ParametrosGed m_par;
    DonoGed m_dono;
    bool m_buscaLivre = false;
    int m_detalheDe = -1;
    PainelPesquisaGed* m_pesquisa;
    PainelMetaGed* m_meta;
    PainelVinculosGed* m_vinculos = nullptr;
    QWidget* pnlAcoes;
    QWidget* pnlVersao;
    ui_common::Grid* gridGed;
    QMenu* m_popup;
    QLabel* lblQuantidade;
    QLabel* lblContagem;
    QWidget* tbsVersoes;
    QWidget* tbsConteudo;
    QWidget* tbsEnvio;
    QWidget* tbsVinculos;
    QWidget* tbsClassificacao;
    QTableWidget* grdVersoes;
    QTableWidget* grdMetas;
    PainelMetaOriginalGed* gbMetaOriginal;
    QHash<QString, QWidget*> m_botoes; // by caption
    QHash<QString, QAction*> m_acoesPopup;
    bool m_checkinOk = false;
    QCheckBox* chkGravaTitulo;
    QCheckBox* chkProteger;
    QLabel* lblLink;
    QLineEdit* edtLink;
    QLineEdit* edtDescricao;
    bool m_descricaoDuplo = false;
    QComboBox* cbUnidadeDoc;
    PainelArrastoGed* pnlArrastoArquivos;
    PainelArrastoGed* pnlArrastoMensagens;
    std::function<void()> m_respondida, m_fechada;
};

} // namespace lavrix::documents
