#pragma once
// What the case folder screens ask of the folder data module (TDM_Pastas,
// a later subsystem that installs itself when the start sequence creates
// it): the follow-ups a movement code wants, the catalogue link questions,
// a folder's dependencies before it is deleted, the labour list and the
// shared record sets. While none is installed, service<DadosPastas>() is
// nullptr.
#include "platform/dataset/recordset.h"

#include <QString>
#include <QVariant>

namespace lavrix::core {

class DadosPastas {
public:
    virtual ~DadosPastas() = default;
    virtual bool VerificaAlertaCodMov(const QString& codMov, const QString& tipo) = 0;
    virtual bool SetorTemCausaPedir(const QString& setor) = 0;
    virtual bool CausaPedirTemCausaReal(const QVariant& idCausaPedir) = 0;
    virtual bool ObjetoTemDecisao(const QString& objeto) = 0;
    virtual bool VerificaDependenciasPasta(const QString& codigoPasta, QString& mensagem) = 0;
    virtual void AbreListaTrabalhista(const QString& codigoPasta) = 0;
    // A record set of the module by its component name; nullptr when unknown.
    virtual db::RecordSet* dataset(const QString& nome) const = 0;
};

} // namespace lavrix::core
