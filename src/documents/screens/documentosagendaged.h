#pragma once
// The document store as the agenda reaches it: the one document screen on
// a deadline or folder, the e-mail selection mode with the deadline's mail,
// and the files a deadline's e-mail attaches.
#include "core/services/documentosagenda.h"

namespace lavrix::documents {

class DocumentosAgendaGed : public core::DocumentosAgenda {
public:
    bool AbreGED(const QString& dono, const QString& id, bool somenteLeitura, bool mostraGedPasta, QWidget* pai) override;
    void AbreGEDPeca(const QString& dono, const QString& id, const QString& nome, QWidget* pai) override;
    void EnviaDocumentosPasta(const QString& pasta, const QString& destinatario, const QString& assunto, const QString& corpo,
                              QWidget* pai) override;
    QStringList AnexosEmail(const QString& dono, const QString& id, const QString& usuario) override;
};

} // namespace lavrix::documents
