#pragma once
// The PagFor file of Bradesco (bank 237): its record objects, the
// remittance's file name, the occurrence codes the bank answers with and
// the validation of a return file.
#include "bankslips/rules/arquivos/registrospagfor.h"
#include "core/clock.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::bankslips {

struct OcorrenciaPagFor {
    int codigo = 0;
    QString codigoOcorrencia;
    QString descricao;
    int tipo = 0;          // the type row's key
    QString numeroTipo;    // "1" invalidates the whole file
};

class TPagFor_Bradesco {
public:
    explicit TPagFor_Bradesco(QList<OcorrenciaPagFor> ocorrencias, const core::Clock& relogio = core::systemClock());
    // The bank's codes as the database holds them (bank "237", by code).
    static QList<OcorrenciaPagFor> CarregaOcorrencias(db::Database& db);

    // "PG" + ddmm of today + the sequence's last two digits + ".REM".
    QString NomeArquivoRemessa(int sequencia) const;
    // The description of a file-invalidating code among the codes; the
    // last match wins; empty when none.
    QString DescricaoRejeicao(const QStringList& codigos) const;
    // "OK" or the reason the return file is refused; sets QuantidadeLinhas.
    QString ValidaRetorno(const QString& arquivo, const QString& inscricao, const QString& codigoComunicacao);
    int QuantidadeLinhas() const { return m_quantidadeLinhas; }

    TRemessaHeader& remessaHeader() { return m_remessaHeader; }
    TRetornoHeader& retornoHeader() { return m_retornoHeader; }
    TRemessaTransacao& remessaTransacao() { return m_remessaTransacao; }
    TRetornoTransacao& retornoTransacao() { return m_retornoTransacao; }
    TRemessaTrailler& remessaTrailler() { return m_remessaTrailler; }
    const QList<OcorrenciaPagFor>& ocorrencias() const { return m_ocorrencias; }

private:
    const core::Clock& m_relogio;
    QList<OcorrenciaPagFor> m_ocorrencias;
    TRemessaHeader m_remessaHeader;
    TRetornoHeader m_retornoHeader;
    TRemessaTransacao m_remessaTransacao;
    TRetornoTransacao m_retornoTransacao;
    TRemessaTrailler m_remessaTrailler;
    int m_quantidadeLinhas = 0;
};

} // namespace lavrix::bankslips
