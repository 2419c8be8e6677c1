/*
 * Saves a new folder under a key that may be taken by another user at any moment. Two lambdas
 * share the state of one run: numera supplies a code and number, and grava puts them on the record
 * and tries the write. A unique violation leaves grava as an exception, so that
 * core::GravaPastaNumerada can ask for another number and try again. The save check runs with the
 * first write only, and later tries move what it remembered to the new key. Other errors are told
 * by SalvamentoPasta, which also runs the steps after a stored row.
 */
#include "folders/record/gravacaonumeradapasta.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/routines/numeracaopasta.h"
#include "core/routines/safesave.h"
#include "folders/record/fnumero_pasta.h"
#include "folders/record/salvamentopasta.h"
#include "folders/record/tpastas.h"
#include "platform/text/texthelpers.h"

#include <QStringList>
#include <optional>

namespace lavrix::folders {

using ::lavrix::text::texto;
using db::DataSetState;

bool GravacaoNumeradaPasta::executa()
{
    // A folder not being inserted already has its key, so the ordinary save handles it.
    if (m_pasta.state() != DataSetState::Insert) return m_salvamento.grava();
    if (!core::acessoPermitido(core::access::PastaIncluir, true)) return false;
    m_salvamento.preparaGravacao();
    db::Database db = m_pasta.database();
    bool primeira = true;
    bool verificado = false; // the save check ran (a write was tried)
    bool gravou = false;
    const auto numera = [&](QString& codigo, QString& numero) {
        // The first call offers the key already on the record. If that key is taken, the same call
        // goes on to number by the mask.
        if (primeira) {
            primeira = false;
            codigo = texto(m_pasta.value(QStringLiteral("Codigo")));
            numero = texto(m_pasta.value(QStringLiteral("Numero")));
            // Still free: the key "&Numerar" gave is tried first.
            if (!ValidaCodigoComp(db, codigo + QLatin1Char('-') + numero)) return true;
        }
        // Starts again from the client code, because codigo may hold the folder code of the failed
        // try.
        codigo = texto(m_pasta.value(QStringLiteral("Cliente")));
        return core::NumeraPastaMascara(db, codigo, numero,
                                        core::DadosPasta{texto(m_pasta.value(QStringLiteral("TipoP"))),
                                                         texto(m_pasta.value(QStringLiteral("UF"))),
                                                         texto(m_pasta.value(QStringLiteral("Tribunal"))),
                                                         texto(m_pasta.value(QStringLiteral("Setor")))});
    };
    const auto grava = [&](const QString& codigo, const QString& numero) {
        const QString chave = codigo + QLatin1Char('-') + numero;
        const QString antiga = texto(m_pasta.value(QStringLiteral("Codigo_Comp")));
        // On the first try with a free key the record usually holds this key already and is left
        // untouched.
        if (antiga != chave) {
            m_pasta.setValue(QStringLiteral("Codigo"), codigo);
            m_pasta.setValue(QStringLiteral("Numero"), numero);
            m_pasta.setValue(QStringLiteral("Codigo_Comp"), chave);
        }
        if (verificado && antiga != chave) {
            // What the check remembered of the key it saw follows the new key.
            if (!m_pasta.estado.ultimoCodigoGravado.isEmpty()) m_pasta.estado.ultimoCodigoGravado = chave;
            m_salvamento.pendencias().codigo = chave;
            const QString lista = m_pasta.tela().ultimasInseridas();
            const QString cotadaAntiga = QLatin1Char('\'') + antiga + QLatin1Char('\'');
            // The quotes are part of each item, so whole keys are compared and 'A-1' never matches
            // 'A-10'. With old key A-1 and new key A-3, the list "'A-1', 'B-2'" becomes "'A-3',
            // 'B-2'".
            if (lista.contains(cotadaAntiga)) {
                QStringList itens = lista.split(QStringLiteral(", "));
                for (QString& i : itens)
                    if (i == cotadaAntiga) i = QLatin1Char('\'') + chave + QLatin1Char('\'');
                emit m_pasta.ultimasInseridasDefinidas(itens.join(QStringLiteral(", ")));
            }
            if (m_salvamento.pendencias().numeroExato) emit m_pasta.numeroPastaExatoDefinido(chave);
        }
        // False on the first try, so the check runs; true once a try has ended in a duplicate key.
        m_salvamento.setSemVerificacao(verificado);
        std::optional<db::DbError> repetida;
        try {
            // A duplicate key is only copied in this handler and thrown after SalvaDataSet has
            // returned. Every other error is told here and leaves gravou false.
            gravou = core::SalvaDataSet(m_pasta, QStringLiteral("Rirod_Pastas"), true, [&](const std::exception& e) {
                const auto* d = dynamic_cast<const db::DbError*>(&e);
                if (d && d->kind() == db::ErrorKind::UniqueViolation && m_pasta.state() == DataSetState::Insert)
                    repetida = *d;
                else
                    m_salvamento.trataErro(e);
            });
        } catch (...) {
            // The flag is reset on this path too, or the next ordinary save of the same record
            // would skip its check.
            m_salvamento.setSemVerificacao(false);
            throw;
        }
        m_salvamento.setSemVerificacao(false);
        if (repetida) {
            verificado = true;
            throw *repetida; // numbered again by GravaPastaNumerada
        }
    };
    try {
        if (!core::GravaPastaNumerada(db, numera, grava)) return false;
    } catch (const db::DbError& e) {
        m_salvamento.trataErro(e);
        return false;
    }
    // The numbering can end without an exception although the write failed, since grava's handler
    // has already told that error. Only gravou says whether a row was stored.
    if (!gravou) return false;
    m_salvamento.aposGravarBotao(db, texto(m_pasta.value(QStringLiteral("Codigo_Comp"))));
    return true;
}

} // namespace lavrix::folders
