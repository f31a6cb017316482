#!/usr/bin/env bash
# Makes the certificate set of the device-certificate tests with the openssl command line:
#   make_device_certificates.sh <folder> <maker company name>
# Roots: root (maker), root2 (maker, second key), expired-root (maker, validity ended),
#        not-a-ca (maker name, CA:FALSE), forger (another key under the maker's root name),
#        other-root (another vendor).
# Leaves: device (maker, OU=Device, CN=MAC), device-dot (CN=MAC.more), device2 (by root2),
#        expired (by root, validity ended), no-mac (no OU=Device), maker-ca (CA:TRUE),
#        self-signed (CA:TRUE), self-signed-leaf (CA:FALSE), unknown (by other-root),
#        forged (by forger), device.p12 (device and its key, password "p12-pass").
set -euo pipefail
out=$1
maker=$2
cd "$out"
mac=00166CAB01FF
ec=(-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes)

cat > ca.cnf <<EOF
[ ca ]
default_ca = test
[ test ]
dir = .
database = index.txt
new_certs_dir = .
serial = serial
default_md = sha256
policy = anything
unique_subject = no
copy_extensions = none
[ anything ]
countryName = optional
organizationName = optional
organizationalUnitName = optional
commonName = supplied
[ root_ext ]
basicConstraints = critical,CA:TRUE
keyUsage = critical,keyCertSign,cRLSign
subjectKeyIdentifier = hash
[ leaf_ext ]
basicConstraints = CA:FALSE
keyUsage = digitalSignature
[ leafca_ext ]
basicConstraints = CA:TRUE
EOF
printf '[ leaf_ext ]\nbasicConstraints = CA:FALSE\nkeyUsage = digitalSignature\n' > leaf.ext
printf '[ leafca_ext ]\nbasicConstraints = CA:TRUE\n' > leafca.ext
: > index.txt
echo 1000 > serial

root_name="/C=KR/O=$maker/CN=$maker Private Root CA"

selfsigned() { # name subject [extension]
  openssl req -x509 "${ec[@]}" -days 3650 -subj "$2" -keyout "$1.key" -out "$1.crt" \
    -config ca.cnf -extensions "${3:-root_ext}" 2>/dev/null
}
leaf() { # name issuer subject extension-section
  openssl req "${ec[@]}" -subj "$3" -keyout "$1.key" -out "$1.csr" 2>/dev/null
  openssl x509 -req -days 3650 -in "$1.csr" -CA "$2.crt" -CAkey "$2.key" -CAcreateserial \
    -extfile "${4:-leaf}.ext" -extensions "${4:-leaf}_ext" -out "$1.crt" 2>/dev/null
}
dated() { # name issuer-or-self subject extension start end
  openssl req "${ec[@]}" -subj "$3" -keyout "$1.key" -out "$1.csr" 2>/dev/null
  if [ "$2" = self ]; then
    openssl ca -batch -config ca.cnf -selfsign -keyfile "$1.key" -in "$1.csr" -extensions "$4" \
      -startdate "$5" -enddate "$6" -notext -out "$1.crt" 2>/dev/null
  else
    openssl ca -batch -config ca.cnf -cert "$2.crt" -keyfile "$2.key" -in "$1.csr" -extensions "$4" \
      -startdate "$5" -enddate "$6" -notext -out "$1.crt" 2>/dev/null
  fi
}

selfsigned root "$root_name"
selfsigned root2 "$root_name 2"
selfsigned forger "$root_name"
selfsigned other-root "/C=US/O=Other Vendor/CN=Other Vendor Root CA"
selfsigned not-a-ca "/C=KR/O=$maker/CN=$maker Service" leaf_ext
dated expired-root self "$root_name" root_ext 20100101000000Z 20200101000000Z

leaf device root "/C=KR/O=$maker/OU=Device/CN=$mac"
leaf device-dot root "/C=KR/O=$maker/OU=Device/CN=$mac.device.local"
leaf device2 root2 "/C=KR/O=$maker/OU=Device/CN=$mac"
leaf no-mac root "/C=KR/O=$maker/CN=recorder"
leaf maker-ca root "/C=KR/O=$maker/OU=Device/CN=$mac" leafca
leaf unknown other-root "/C=US/O=Other Vendor/OU=Device/CN=$mac"
leaf forged forger "/C=KR/O=$maker/OU=Device/CN=AABBCCDDEEFF"
dated expired root "/C=KR/O=$maker/OU=Device/CN=$mac" leaf_ext 20100101000000Z 20200101000000Z
selfsigned self-signed "/CN=recorder.local"
selfsigned self-signed-leaf "/CN=recorder.local" leaf_ext
openssl pkcs12 -export -inkey device.key -in device.crt -passout pass:p12-pass -out device.p12 2>/dev/null

# SHA-1 fingerprints as the checker writes them.
for name in root root2 expired-root not-a-ca forger; do
  openssl x509 -in "$name.crt" -noout -fingerprint -sha1 | sed 's/.*=//; s/://g' | tr 'A-F' 'a-f' > "$name.sha1"
done
