#pragma once
// What a folder save's check decided before the row was written, for the
// steps that run with the row (synchronisation detach, contract-limit mail)
// and after it (audit rows, the phase's field audit, the codes to find the
// folder again).
#include <QList>
#include <QString>
#include <QVariant>

namespace lavrix::folders {

struct PendenciasGravacaoPasta {
    struct Auditoria {
        QString arquivo, operacao, par1, par2, cliente;
    };
    QList<Auditoria> auditorias;
    bool inserindo = false;
    bool numeroExato = false; // the check put the key into "Número da pasta (exato)"
    QString codigo, cliente;
    QVariant faseAntiga, faseNova;
    bool faseAlterada = false;
    // Synchronisation detach of a folder whose lawyer changes.
    bool desvincula = false;
    int idPasta = 0;
    QString advogado;
    // Contract-limit mail.
    QString destinatarios, mensagem, identificacao;
    QVariant codigoConfig;

    void audita(const QString& arquivo, const QString& operacao, const QString& par1, const QString& par2,
                const QString& cliente = {})
    {
        auditorias.append({arquivo, operacao, par1, par2, cliente});
    }
};

} // namespace lavrix::folders
