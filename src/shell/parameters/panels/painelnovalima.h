#pragma once
// "Dados Gerais NFS-e Nova Lima": the city's NFS-e data kept as named
// parameters (company, access passwords, certificate, schema folder, last
// RPS and batch), with the certificate's serial number read from its file.
#include <QHash>
#include <QString>
#include <QWidget>

class QLineEdit;

namespace lavrix::shell {

class PainelNovaLima : public QWidget {
public:
    explicit PainelNovaLima(QWidget* pai);
    // Parameter code -> its edit.
    const QHash<QString, QLineEdit*>& edicoes() const { return m_parametros; }
    void CertificadoClick();

private:
    QHash<QString, QLineEdit*> m_parametros;
};

} // namespace lavrix::shell
