#pragma once
// The bank slips of payables and receivables, which the bank-slip subsystem
// installs at start. While none is installed nothing is reopened or
// settled, a slip's situation is -1 and no account issues slips.
#include "core/serviceregistry.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::core {

class ServicoBoletos {
public:
    virtual ~ServicoBoletos() = default;
    // Reopens a slip settled by a payment that was deleted.
    virtual void ReabreBoleto(int codigoBoleto) = 0;
    // Settles the slip whose records are all paid.
    virtual void QuitaBoletoCPRsBaixadas(int codigoBoleto) = 0;
    // Cancels a slip inside the caller's transaction (db is the caller's
    // connection), so a cancelled invoice and its slip change together;
    // false when it may not be cancelled.
    virtual bool CancelarBoleto(db::Database& db, int codigoBoleto) = 0;
    // The slip's situation code.
    virtual int RetornaSituacaoBoleto(int codigoBoleto) = 0;
    // Whether some bank account issues slips.
    virtual bool ExisteBancoGeraBoleto() = 0;
    // Prints a test slip of a bank account.
    virtual void ImprimeBoletoTeste(const QString& banco) = 0;
    // The slips' PDF in their account's print layout (an empty account: the
    // first slip's); its path, or empty when none was made (the user told
    // why). With retornaNome the file is not opened.
    virtual QString GeraBoletoPDF(const QString& /*conta*/, const QList<int>& /*ids*/, bool /*retornaNome*/)
    {
        serviceUnavailable();
    }
    // Whether the invoice is linked to a slip that is not cancelled (its id
    // in *codigoBoleto); with avisa the user is told "Nota Fiscal já está
    // associada ao boleto de ID ( <id> ) ".
    virtual bool NFAssociadaBoleto(const QString& /*numeroNota*/, int* /*codigoBoleto*/, bool /*avisa*/) { return false; }
    // Whether the receivable (Cpr_Ident) carries a slip.
    virtual bool CPRPossuiBoleto(int /*cprIdent*/) { return false; }
    // The bank's name by its number ("NÃO IDENTIFICADO" for an unknown one).
    virtual QString RetornaNomeBanco(const QString& /*numeroBanco*/) { return QString(); }
    // The e-mail of one slip with the unit's configured texts: with
    // incluiBoleto the slip's texts and PDF, with incluiNFSe its service
    // invoice, with incluiDocumentos its receivables' document numbers and
    // stored documents. False after the reason was shown.
    virtual bool MontaEmailBoleto(int /*codigoBoleto*/, const QString& /*unidade*/, QString& /*assunto*/,
                                  QString& /*corpo*/, QStringList& /*anexos*/, bool /*incluiBoleto*/,
                                  bool /*incluiNFSe*/, bool /*incluiDocumentos*/)
    {
        return false;
    }
    // The mail window on the payer's address with the slip and its invoice
    // attached, the body left to the user.
    virtual void EnviaBoletoOutlook(int /*codigoBoleto*/, const QString& /*conta*/, const QString& /*emailSacado*/) {}
};

inline void ReabreBoleto(int codigoBoleto)
{
    if (ServicoBoletos* b = service<ServicoBoletos>()) b->ReabreBoleto(codigoBoleto);
}

inline void QuitaBoletoCPRsBaixadas(int codigoBoleto)
{
    if (ServicoBoletos* b = service<ServicoBoletos>()) b->QuitaBoletoCPRsBaixadas(codigoBoleto);
}

inline bool CancelarBoleto(db::Database& db, int codigoBoleto)
{
    ServicoBoletos* b = service<ServicoBoletos>();
    return b && b->CancelarBoleto(db, codigoBoleto);
}

inline int RetornaSituacaoBoleto(int codigoBoleto)
{
    ServicoBoletos* b = service<ServicoBoletos>();
    return b ? b->RetornaSituacaoBoleto(codigoBoleto) : -1;
}

inline bool ExisteBancoGeraBoleto()
{
    ServicoBoletos* b = service<ServicoBoletos>();
    return b && b->ExisteBancoGeraBoleto();
}

inline QString GeraBoletoPDF(const QString& conta, const QList<int>& ids, bool retornaNome)
{
    return requireService<ServicoBoletos>().GeraBoletoPDF(conta, ids, retornaNome);
}

// While no slip service is installed no invoice is linked to a slip.
inline bool NFAssociadaBoleto(const QString& numeroNota, int* codigoBoleto = nullptr, bool avisa = true)
{
    ServicoBoletos* b = service<ServicoBoletos>();
    return b && b->NFAssociadaBoleto(numeroNota, codigoBoleto, avisa);
}

inline bool CPRPossuiBoleto(int cprIdent)
{
    ServicoBoletos* b = service<ServicoBoletos>();
    return b && b->CPRPossuiBoleto(cprIdent);
}

inline QString RetornaNomeBanco(const QString& numeroBanco)
{
    ServicoBoletos* b = service<ServicoBoletos>();
    return b ? b->RetornaNomeBanco(numeroBanco) : QString();
}

// The not-available message while no slip service is installed.
inline bool MontaEmailBoleto(int codigoBoleto, const QString& unidade, QString& assunto, QString& corpo, QStringList& anexos,
                             bool incluiBoleto, bool incluiNFSe, bool incluiDocumentos)
{
    return requireService<ServicoBoletos>().MontaEmailBoleto(codigoBoleto, unidade, assunto, corpo, anexos, incluiBoleto,
                                                             incluiNFSe, incluiDocumentos);
}

inline void EnviaBoletoOutlook(int codigoBoleto, const QString& conta, const QString& emailSacado)
{
    requireService<ServicoBoletos>().EnviaBoletoOutlook(codigoBoleto, conta, emailSacado);
}

} // namespace lavrix::core
