/*
 * Builds a short-lived X.509 certificate in memory, signed by its own key, and writes both out for
 * a TLS server to load.
 */
#pragma once

#include <openssl/pem.h>

#include <memory>

#include "platform/io/Files.h"

namespace platform {

/// For "localhost". Signed with a P-256 key unless it is given another.
struct SelfSignedCertificate {
    // Takes ownership of `signer`, which is freed with this object.
    explicit SelfSignedCertificate(EVP_PKEY* signer = EVP_EC_gen("P-256")) : key(signer, EVP_PKEY_free) {
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, asBytes("localhost").data(), -1, -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        // Valid from a minute ago until an hour from now, both taken from the present time.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        // Last, since the signature covers every field set above.
        X509_sign(certificate.get(), key.get(), EVP_sha256());
    }

    /// The certificate and its key, in one PEM file.
    void save(const FilePath& path) const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"), BIO_free);
        PEM_write_bio_X509(file.get(), certificate.get());
        // With no cipher the key is written unencrypted, so loading it needs no passphrase.
        PEM_write_bio_PrivateKey(file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key;
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

}  // namespace platform
