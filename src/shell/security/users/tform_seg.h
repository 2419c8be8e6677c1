#pragma once
// "Arquivo de Usuários e Acessos": the program's users (Rirod_Sistema) with
// their access strings, the lawyer or client each stands for, unit,
// time-sheet lock, security groups and profile rules; on further tabs the
// password policy, manual block and unblock with the access history. In
// server-login mode (PostgreSQL, an entry without database user) it keeps
// each user's login as well. Modal, from the main menu. Each tab is a panel
// of its own (panels/), its statements in data/.
#include "platform/dataset/recordset.h"
#include "shell/security/users/acessousuario.h"

#include <QDialog>

class QPushButton;
class QTabWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::shell {

class PainelGruposSeg;
class PainelHistoricoSeg;
class PainelPerfisSeg;
class PainelUsuarioSeg;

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
    void BtnLimparUnidadeClick();
    void BtnPesquisarClientesClick();
    void BtnArqResumoClick();
    void BtnTrocarSenhaClick();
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
    void ligaAbaUsuario();
    void ajustaEstado();
    void aoMudarUsuario();
    void aoMudarAba(int aba);
    void ajustaSenha();
    void abreListaUsuarios(const QString& localizar = {});
    void abreUnidades();
    void iniciaEdicao();
    bool grava();
    bool validaUsuario(bool novo, QString& acesso);
    bool podeAdministrar() const;
    bool abaHistoricoAtiva() const;

    QTabWidget* PageControl1;
    ui_common::Grid* DBGrid1;
    // The tabs, each a panel of its own.
    PainelUsuarioSeg* tabUsuario;
    PainelGruposSeg* tabGrupos;
    PainelPerfisSeg* tabPerfis;
    PainelHistoricoSeg* tabHistorico;
    QPushButton* BtnInserir;
    QPushButton* BtnGravar;
    QPushButton* BtnCancela;
    QPushButton* BtnApagar;

    bool m_modoServidor = false;
    QString m_estadoGravacao;   // "I", "A" or empty
    QString m_codigoGravacao;
    QString m_acessoAnterior;   // the stored access string when "&Gravar" was pressed
    bool m_mostrado = false;
};

} // namespace lavrix::shell
