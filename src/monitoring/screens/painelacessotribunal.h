#pragma once
// The tab "Tribunal x Acesso ( peças )": the firm-wide court logins with
// which the robot fetches case documents. The court combo belongs to the
// window, which fills it with the court list.
#include "monitoring/data/loginstribunal.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace lavrix::monitoring {

class PainelAcessoTribunal : public QWidget {
    Q_OBJECT
public:
    PainelAcessoTribunal(QComboBox* tribunais, QWidget* parent = nullptr);

    void ListarTribunalSenha();

private:
    void SB_Add_UsuarioClick();
    void SB_Editar_UsuarioClick();
    void SB_Excluir_UsuarioClick();
    void GravarClick();
    void fechaPainel();
    qlonglong idSelecionado() const;

    QList<LoginTribunal> m_logins;
    qlonglong m_idEditado = 0;
    QComboBox* Cb_Tribunal_Senha;
    QLineEdit* Edt_Usuario_Tribunal;
    QLineEdit* Edt_Senha_Tribunal;
    QTableWidget* Lst_Tribunal_Usuario;
    QWidget* Pnl_Tribunal_Senha;
};

} // namespace lavrix::monitoring
