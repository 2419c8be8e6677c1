/*
 * Converts a portal user's rights between the screen's array of modules and the three stored
 * lists, in both directions. Position k of the array is position k in each list, so the order of
 * the modules is part of the stored format. Flags and types are read by character offset, while
 * levels are split at ";" because a level may have two digits.
 */
#include "integrations/rules/direitosportal.h"

#include "core/files/registrotransferencia.h"

#include <QCryptographicHash>

namespace lavrix::integrations {

namespace {

// The index is the module's position in the stored lists, so reordering these names would put
// captions on other modules' rights.
const char* const kNomesModulosPortal[kModulosPortal] = {
    "Jurídico", "Ficha Tempo", "Base Conhecimento", "Debites", "Agenda", "GED", "Clientes",
    "Advogados", "Contatos", "Rel. Jurídico", "Rel. FT", "Rel. Debite", "Controle de Contratos", "Pré-Cadastros"};

bool posicaoRelatorioPortal(int modulo) { return modulo >= 9 && modulo <= 11; }

QChar caractereNaPosicaoPortal(const QString& lista, int modulo)
{
    // Items are one character followed by ";", so item k lies at 2 * k: in "S;N;S" module 2 is at
    // offset 4. A list that is too short gives a null character, which the decoder treats as no
    // "S" and no digit.
    const int offset = 2 * modulo;
    return offset < lista.size() ? lista.at(offset) : QChar();
}

} // namespace

const QStringList& TextosTipoAcessoPortal()
{
    static const QStringList textos{QStringLiteral("SEM ACESSO"), QStringLiteral("Cliente"), QStringLiteral("Pessoal"),
                                    QStringLiteral("Setor"), QStringLiteral("Total")};
    return textos;
}

QString NomeModuloPortal(int modulo)
{
    return modulo >= 0 && modulo < kModulosPortal ? QString::fromUtf8(kNomesModulosPortal[modulo]) : QString();
}

bool ModuloPortalTemNiveis(int modulo) { return modulo >= 0 && modulo < kModulosPortal && !posicaoRelatorioPortal(modulo); }

ListasDireitosPortal CodificaDireitosPortal(const DireitosPortal& direitos)
{
    QStringList flags, tipos, niveis;
    for (int k = 0; k < kPosicoesDireitosPortal; ++k) {
        // Positions after the 14 modules are filled with "N", "0" and "0", so each list has its
        // full 30 items.
        if (k >= kModulosPortal) {
            flags << QStringLiteral("N");
            tipos << QStringLiteral("0");
            niveis << QStringLiteral("0");
            continue;
        }
        const DireitoModuloPortal& d = direitos[size_t(k)];
        const int tipo = int(d.tipo);
        const bool ativo = tipo >= 1 && tipo <= 4;
        flags << (ativo ? QStringLiteral("S") : QStringLiteral("N"));
        tipos << QString::number(ativo ? tipo : 0);
        // The mask keeps the four level bits: ticked read and edit boxes give 1 + 4 = 5.
        niveis << QString::number(ModuloPortalTemNiveis(k) ? (d.nivel & 15) : 0);
    }
    const QString sep = QStringLiteral(";");
    return {flags.join(sep), tipos.join(sep), niveis.join(sep)};
}

QStringList ItensNivelPortal(const QString& niveis)
{
    // "1;2;" splits into three pieces and the empty last one is dropped, leaving two items. An
    // empty text gives no items.
    QStringList itens = niveis.split(QLatin1Char(';'));
    if (!itens.isEmpty() && itens.last().isEmpty()) itens.removeLast();
    return itens;
}

int CaixasDoNivelPortal(int nivel)
{
    int resto = nivel;
    int caixas = 0;
    // The order from 8 down to 1 matters. For 13: 13 - 8 = 5, 5 - 4 = 1, 2 does not fit, 1 does,
    // so the boxes are 8, 4 and 1. For 20 the remainders are 12, 8, 6 and 5, so all four are
    // ticked.
    for (int bit : {kNivelExcluir, kNivelEditar, kNivelCadastrar, kNivelLeitura}) {
        if (resto - bit >= 0) {
            caixas |= bit;
            resto -= bit;
        }
    }
    return caixas;
}

DireitosPortal DecodificaDireitosPortal(const ListasDireitosPortal& listas, const DireitosPortal& mostrados)
{
    DireitosPortal out = mostrados;
    const QStringList itens = ItensNivelPortal(listas.niveis);
    for (int k = 0; k < kModulosPortal; ++k) {
        DireitoModuloPortal& d = out[size_t(k)];
        const QChar flag = caractereNaPosicaoPortal(listas.modulos, k);
        const QChar tipo = caractereNaPosicaoPortal(listas.tipos, k);
        if (flag != QLatin1Char('S')) {
            d.tipo = TipoAcessoPortal::SemAcesso;
            d.nivel = 0;
            continue;
        }
        if (tipo >= QLatin1Char('1') && tipo <= QLatin1Char('4')) d.tipo = TipoAcessoPortal(tipo.unicode() - '0');
        // For the report positions the level that came in with mostrados stays as it was.
        if (!ModuloPortalTemNiveis(k)) continue;
        bool ok = false;
        // A missing item or one that is not a number counts as level 0, so no box is ticked.
        const int nivel = k < itens.size() ? itens.at(k).toInt(&ok) : 0;
        d.nivel = CaixasDoNivelPortal(ok ? nivel : 0);
    }
    return out;
}

QString DigestoSenhaPortal(const QString& senha)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(core::ParaWindows1252(senha), QCryptographicHash::Md5).toHex());
}

} // namespace lavrix::integrations
