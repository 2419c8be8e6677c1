#pragma once
// The "Acessos" box of the users window: administrator, visitor, or one
// level per area, shown from a stored access string and read back as the
// user's rights; "A" reloads the stored ones and "Grava" saves them.
#include "shell/security/users/acessousuario.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace lavrix::shell {

class PainelDireitosUsuario : public QGroupBox {
    Q_OBJECT
public:
    explicit PainelDireitosUsuario(QWidget* parent = nullptr);

    // Only a director ("D7") may make an administrator.
    void setPodeAdministrar(bool pode) { m_podeAdministrar = pode; }
    bool podeAdministrar() const { return m_podeAdministrar; }

    void mostraDireitos(const QString& acArea);
    DireitosUsuario direitosTela() const;
    // Focus on the area "R" when it shows.
    void focaAreaR();

    void chkAdministradorClick();
    void chkVisitanteClick();

    QCheckBox* chkAdministrador;
    QCheckBox* chkVisitante;
    QWidget* pnlDireitos;
    QPushButton* BtnA;
    QPushButton* BtnGrava;

signals:
    // A change of the rights by the user (the user's row is then edited).
    void alterado();

private:
    QList<QCheckBox*> m_areas; // in screen order (letrasAreasTela)
    QList<QComboBox*> m_niveis;
    DireitosUsuario m_direitosLidos;
    bool m_podeAdministrar = false;
};

} // namespace lavrix::shell
