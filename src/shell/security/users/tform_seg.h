#pragma once
// "Arquivo de Usuários e Acessos": the program's users (Rirod_Sistema) with
// their access strings, the lawyer or client each stands for, unit,
// time-sheet lock, security groups and profile rules; on further tabs the
// password policy, manual block and unblock with the access history. In
// server-login mode (PostgreSQL, an entry without database user) it keeps
// each user's login as well. Modal, from the main menu.
#include "platform/dataset/recordset.h"
#include "shell/security/users/acessousuario.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::shell {

class TForm_seg : public QDialog {
    Q_OBJECT
public:
    explicit TForm_seg(QWidget* parent = nullptr);
    ~TForm_seg() override;

    db::RecordSet* qryUsuarios;
    db::RecordSet* qryUnidades;
    db::RecordSet* qryGrupos;
    db::RecordSet* qryGruposUsuario;
    db::RecordSet* qryPerfis;
    db::RecordSet* qryPerfisUsuario;
    db::RecordSet* qrySenhaParametros;
    db::RecordSet* qryHistorico;

    void BtnInserirClick();
    void BtnGravarClick();
    void BtnCancelaClick();
    void BtnApagarClick();
    void BtnAClick();
    void BtnGravaClick();
    void chkAdministradorClick();
    void chkVisitanteClick();
    void BtnLimparUnidadeClick();
    void BtnPesquisarClientesClick();
    void BtnArqResumoClick();
    void BtnTrocarSenhaClick();
    void BtnAdicionaGrupoClick();
    void BtnRemoveGrupoClick();
    void BtnAdicionaPerfilClick();
    void BtnRemovePerfilClick();
    void BtnGravarSenhaClick();
    void BtnCancelaSenhaClick();
    void BtnBloqueioClick();
    void BtnProcurarClick();
    // The leave checks of the client edit and of the lawyer/client code
    // edit: false (after the warning, focus back) when the code is refused.
    bool saiCliente();
    bool saiCodigoAdvCli();

    // The rights the boxes show, and showing a stored string in them.
    DireitosUsuario direitosTela() const;
    void mostraDireitos(const QString& acArea);
    bool modoLoginServidor() const { return m_modoServidor; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* montaUsuario();
    QWidget* montaGrupos();
    QWidget* montaPerfis();
    QWidget* montaSenhas();
    QWidget* montaHistorico();
    void ajustaEstado();
    void aoMudarUsuario();
    void aoMudarAba(int aba);
    void ajustaSenha();
    void abreListaUsuarios(const QString& localizar = {});
    void abreUnidades();
    void carregaGrupos();
    void carregaPerfis();
    void iniciaEdicao();
    bool grava();
    bool validaUsuario(bool novo, QString& acesso);
    void mostraStatus();
    void ajustaBotaoBloqueio();
    bool podeAdministrar() const;
    bool abaHistoricoAtiva() const;

    QTabWidget* PageControl1;
    ui_common::Grid* DBGrid1;
    QLineEdit* edtCodigo;
    QLineEdit* edtNome;
    QLineEdit* edtSenha;
    QLineEdit* edtConfirmaSenha;
    QPushButton* BtnTrocarSenha;
    QLineEdit* edtCPFCGC;
    QLineEdit* edtCliente;
    QComboBox* cbUnidade;
    QComboBox* cbTodasUN;
    QCheckBox* chkTravarSistema;
    QLineEdit* edtDiasSemFT;
    QLineEdit* edtArqResumo;
    QLineEdit* edtBanco;
    QCheckBox* chkAdministrador;
    QCheckBox* chkVisitante;
    QWidget* pnlDireitos;
    QList<QCheckBox*> m_areas;   // in screen order (letrasAreasTela)
    QList<QComboBox*> m_niveis;
    QPushButton* BtnInserir;
    QPushButton* BtnGravar;
    QPushButton* BtnCancela;
    QPushButton* BtnApagar;
    QTableView* gridGruposDisponiveis;
    QTableView* gridGruposUsuario;
    ui_common::Grid* gridPerfis;
    ui_common::Grid* gridPerfisUsuario;
    QWidget* tabPerfis;
    QPushButton* BtnGravarSenha;
    QPushButton* BtnCancelaSenha;
    QLabel* lblStatusAcesso;
    QPushButton* BtnBloqueio;
    QLineEdit* edtInicio;
    QLineEdit* edtFim;
    ui_common::Grid* gridHistorico;

    bool m_modoServidor = false;
    bool m_podeD7 = false;
    QString m_estadoGravacao;   // "I", "A" or empty
    QString m_codigoGravacao;
    QString m_acessoAnterior;   // the stored access string when "&Gravar" was pressed
    DireitosUsuario m_direitosLidos;
    int m_acaoBloqueio = 1;     // 1 block; 0 or 2 unblock
    bool m_mostrado = false;
};

} // namespace lavrix::shell
